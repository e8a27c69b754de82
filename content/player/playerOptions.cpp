#include "content/player/playerOptions.h"

#include <string>

#include "content/ui/controlsMenuCanvas.h"
#include "content/ui/optionsEditorCanvas.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/rectTransform.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/playerInputManager.h"
#include "src/save/sections/savePlayerOptionsInfo.h"
#include "src/save/system/saveGameSystem.h"
#include "src/ui/options/playerOptionsEditorSystem.h"
#include "src/ui/pause/menuPause.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector2;

// The Options screen of the pause menu; null before the pause menu has one.
SceneObject* pauseOptionsScreen(menuPause& hub) {
    for (const menuPause::submenuInfo& screen : hub.submeneInfoList)
        if (screen.Name == kPauseOptionsMenuName) return screen.menuGameObject.get();
    return nullptr;
}

// The look's speed is a factor of the character's own: his mouse look as made, his touch look
// at its usual 1.
void linkLookSensitivity(playerOptionsEditorSystem& editor, playerInputManager& router) {
    const int index = optionIndex(editor, kLookOption);
    if (index < 0) return;
    const float mouse = router.mouseSensitivity > 0 ? router.mouseSensitivity : 0.5f;
    Ref<playerInputManager> input(&router);
    editor.optionInfoList[static_cast<std::size_t>(index)].floatOptionEvent.addListener(
        [input, mouse](float factor) {
            if (!input) return;
            input->setMouseSensitivityValue(mouse * factor);
            input->setRightSensitivityValue(factor);
        });
}

}  // namespace

void addPlayerOptions(SceneObject& player) {
    auto* hub = player.getComponent<menuPause>();
    SceneObject* options = hub ? pauseOptionsScreen(*hub) : nullptr;
    if (!options) return;
    // The Options screen moves left and the editor stands on its right, shown and hidden with
    // it, a little low: clear of the mission's title at the top of the HUD and of the hotbar at
    // its bottom.
    auto* rect = options->getComponent<engine::RectTransform>();
    rect->anchoredPosition = Vector2(-300, rect->anchoredPosition.y);
    OptionsEditorScreen screen =
        buildOptionsEditor(*options, kPauseOptionsEditorName, "Settings", Vector2(510, -12));
    playerOptionsEditorSystem& editor = screen.editor;
    if (auto* router = player.getComponent<playerInputManager>())
        linkLookSensitivity(editor, *router);
    if (auto* registry = player.getComponent<playerComponentsManager>())
        registry->mainPlayerOptionsEditorSystem = &editor;
    if (auto* saves = player.getComponent<saveGameSystem>())
        if (editor.mainSavePlayerOptionsInfo)
            saves->saveInfoList.push_back({"Player Options", true, true, "Player Options", false,
                                           editor.mainSavePlayerOptionsInfo.get()});
}

}  // namespace content

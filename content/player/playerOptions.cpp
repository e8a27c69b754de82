#include "content/player/playerOptions.h"

#include <string>

#include "content/player/playerSlotOptions.h"
#include "content/ui/controlsMenuCanvas.h"
#include "content/ui/optionsEditorCanvas.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/rectTransform.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/managers/gameManager.h"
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

constexpr const char* kOptionsSection = "Player Options";

// The level built from a slot: the options section, which joins the save hub after the game
// manager has loaded the other sections from it, reads the same slot once the editor starts,
// after its quick save, so the slot's options are the ones applied.
void loadSlotOptionsOnStart(playerOptionsEditorSystem& editor, const saveGameSystem& saves) {
    const gameManager* manager = engine::findObjectOfType<gameManager>();
    if (!manager || !manager->isLoadGameEnabled() || manager->lastSaveNumber < 0) return;
    auto& load = editor.sceneObject().addComponent<PlayerSlotOptions>();
    load.section = editor.mainSavePlayerOptionsInfo;
    load.slot = manager->lastSaveNumber;
    load.playerID = saves.mainPlayerController ? saves.mainPlayerController->playerID : 0;
    load.path = manager->currentSaveDataPath + kOptionsSection + " " + manager->getVersionNumber() +
                manager->getFileExtension();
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
        if (editor.mainSavePlayerOptionsInfo) {
            saves->saveInfoList.push_back({kOptionsSection, true, true, kOptionsSection, false,
                                           editor.mainSavePlayerOptionsInfo.get()});
            loadSlotOptionsOnStart(editor, *saves);
        }
}

}  // namespace content

#include "content/scenes/demoTouchLayout.h"

#include "content/scenes/levelActions.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/io/application.h"
#include "engine/math/color.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "src/core/managers/gameManager.h"
#include "src/input/inputManager.h"
#include "src/input/touch/touchButtonListener.h"

namespace content {
namespace {

using engine::SceneObject;

// A touch platform plays with touch controls: the level's table reads that from the game
// manager, which the level builds without it. The root only runs on a touch platform.
class TouchLayoutStart : public engine::Behaviour {
  public:
    void start() override {
        if (gameManager* game = gameManager::Instance()) game->setUseTouchControlsState(true);
        levelActionTable().usingTouchControls = true;
    }
};

SceneObject& childNamed(SceneObject& parent, const std::string& name) {
    for (engine::Transform* child : parent.transform().children())
        if (child->sceneObject().name() == name) return child->sceneObject();
    SceneObject& made = SceneObject::create(name, &parent.transform());
    auto& rect = made.addComponent<engine::RectTransform>();
    // The panel fills the canvas, so its buttons anchor to screen fractions.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    return made;
}

// The root is inactive off a touch platform, where scene searches do not see it: it is found
// again from a button it already holds.
SceneObject& layoutRoot(const inputManager& table) {
    for (const Ref<touchButtonListener>& b : table.touchButtonList) {
        if (!b) continue;
        engine::Transform* t = &b->transform();
        while (t->parent()) t = t->parent();
        if (t->sceneObject().name() == "Touch Controls") return t->sceneObject();
    }
    SceneObject& root = SceneObject::create("Touch Controls");
    root.addComponent<engine::RectTransform>();
    root.addComponent<engine::Canvas>();
    root.addComponent<TouchLayoutStart>();
    // Keyboard, mouse and gamepad players never see the buttons.
    root.setActive(engine::Application::isMobilePlatform());
    return root;
}

}  // namespace

TouchButtonSlot addLevelTouchButton(const std::string& panelName, const std::string& buttonName,
                                    engine::Vector2 screenFraction) {
    inputManager& table = levelActionTable();
    SceneObject& panel = childNamed(layoutRoot(table), panelName + " Panel");

    std::size_t panelIndex = 0;
    while (panelIndex < table.touchButtonsInfoList.size() &&
           table.touchButtonsInfoList[panelIndex].Name != panelName)
        ++panelIndex;
    if (panelIndex == table.touchButtonsInfoList.size()) {
        inputManager::touchButtonsInfo info;
        info.Name = panelName;
        table.touchButtonsInfoList.push_back(info);
    }
    inputManager::touchButtonsInfo& info = table.touchButtonsInfoList[panelIndex];
    for (std::size_t i = 0; i < info.touchButtonList.size(); ++i)
        if (touchButtonListener* b = info.touchButtonList[i].get();
            b && b->sceneObject().name() == buttonName)
            return {static_cast<int>(panelIndex) + 1, static_cast<int>(i), b};

    SceneObject& buttonObject = SceneObject::create(buttonName, &panel.transform());
    auto& rect = buttonObject.addComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = screenFraction;
    rect.sizeDelta = {180, 180};
    auto& image = buttonObject.addComponent<engine::Image>();
    image.color = engine::Color(1, 1, 1, 0.35f);
    auto& button = buttonObject.addComponent<touchButtonListener>();
    button.buttonIcon = &image;
    info.touchButtonList.emplace_back(&button);
    table.touchButtonList.emplace_back(&button);
    return {static_cast<int>(panelIndex) + 1, static_cast<int>(info.touchButtonList.size()) - 1,
            &button};
}

}  // namespace content

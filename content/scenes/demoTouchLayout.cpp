#include "content/scenes/demoTouchLayout.h"

#include <algorithm>

#include "content/scenes/levelActions.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/io/application.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/eventHandlers.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/core/managers/gameManager.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/input/touch/touchButtonListener.h"
#include "src/input/touch/touchJoystick.h"
#include "src/ui/pause/menuPause.h"

namespace content {
namespace {

using engine::SceneObject;

// A stick's touch zone: a finger that comes down on it is the stick's until it lifts.
class TouchStickZone : public engine::Behaviour, public engine::IPointerDownHandler {
  public:
    Ref<touchJoystick> stick;
    void onPointerDown(engine::PointerEventData&) override {
        if (touchJoystick* s = stick.get()) s->setHoverState(true);
    }
};

engine::RectTransform& anchoredRect(SceneObject& object, engine::Vector2 min, engine::Vector2 max,
                                    engine::Vector2 size) {
    auto& rect = object.addComponent<engine::RectTransform>();
    rect.anchorMin = min;
    rect.anchorMax = max;
    rect.sizeDelta = size;
    return rect;
}

// One stick: a see-through zone over its part of the screen that captures the finger, and the
// stick's ring and knob drawn where it rests. `pad` makes it a touch pad (the camera's look,
// which follows the finger's travel instead of its offset).
touchJoystick& addStick(SceneObject& root, const std::string& name, engine::Vector2 zoneMin,
                        engine::Vector2 zoneMax, engine::Vector2 rest, bool pad) {
    SceneObject& object = SceneObject::create(name, &root.transform());
    anchoredRect(object, {0, 0}, {1, 1}, {0, 0});
    SceneObject& zone = SceneObject::create(name + " Zone", &object.transform());
    auto& zoneRect = anchoredRect(zone, zoneMin, zoneMax, {0, 0});
    auto& zoneImage = zone.addComponent<engine::Image>();
    zoneImage.color = engine::Color(1, 1, 1, 0.04f);
    SceneObject& base = SceneObject::create(name + " Base", &object.transform());
    auto& baseRect = anchoredRect(base, rest, rest, {220, 220});
    auto& baseImage = base.addComponent<engine::Image>();
    baseImage.color = engine::Color(1, 1, 1, 0.25f);
    baseImage.raycastTarget = false;
    SceneObject& knob = SceneObject::create(name + " Knob", &base.transform());
    auto& knobRect = anchoredRect(knob, {0.5f, 0.5f}, {0.5f, 0.5f}, {90, 90});
    auto& knobImage = knob.addComponent<engine::Image>();
    knobImage.color = engine::Color(1, 1, 1, 0.6f);
    knobImage.raycastTarget = false;

    auto& stick = object.addComponent<touchJoystick>();
    stick.stickBase = &base;
    stick.stick = &knob;
    stick.baseRectTransform = &baseRect;
    stick.stickRectTransform = &knobRect;
    stick.baseRenderer = &baseImage;
    stick.stickRenderer = &knobImage;
    stick.touchZoneRectTransform = &zoneRect;
    stick.showJoystick = true;
    // The ring stays put: a finger anywhere in the zone pushes the knob from the ring's centre.
    stick.snapsToFinger = false;
    stick.touchPad = pad;
    zone.addComponent<TouchStickZone>().stick = &stick;
    return stick;
}

// The player's movement stick (left) and camera pad (upper right, clear of the buttons), given
// to the player's input router unless it has its own.
void addPlayerSticks(SceneObject& root) {
    SceneObject* player = SceneObject::findWithTag("Player");
    playerInputManager* router = player ? player->getComponent<playerInputManager>() : nullptr;
    if (!router) return;
    if (!router->getTouchMovementControl())
        router->setTouchMovementControl(
            &addStick(root, "Movement Stick", {0, 0}, {0.4f, 0.6f}, {0.14f, 0.25f}, false));
    if (!router->getTouchCameraControl())
        router->setTouchCameraControl(
            &addStick(root, "Camera Pad", {0.5f, 0.5f}, {1, 1}, {0.8f, 0.75f}, true));
    if (router->leftTouchSensitivity == 0) router->setLeftSensitivityValue(1);
    if (router->rightTouchSensitivity == 0) router->setRightSensitivityValue(1);
}

}  // namespace

bool bindLevelTouchButton(const std::string& groupName, const std::string& actionName,
                          const TouchButtonSlot& slot) {
    inputManager& table = levelActionTable();
    bool bound = false;
    for (inputManager::multiAxes& group : table.multiAxesList)
        if (group.axesName == groupName)
            for (inputManager::Axes& action : group.axes)
                if (action.Name == actionName) {
                    action.touchButtonPanelIndex = slot.panelIndex;
                    action.touchButtonIndex = slot.buttonIndex;
                    for (std::size_t i = 0; i < table.touchButtonList.size(); ++i)
                        if (table.touchButtonList[i].get() == slot.button)
                            action.currentTouchButtonIndex = static_cast<int>(i);
                    bound = true;
                }
    table.numberOfTouchControls = static_cast<int>(table.touchButtonList.size());
    return bound;
}

namespace {

// The buttons every level's touch layout holds besides the sticks: the pause (the level's pause
// menu), and the router's touch panel, so the controls show and hide with the control scheme.
void addLevelButtons(SceneObject& root) {
    SceneObject* player = SceneObject::findWithTag("Player");
    playerInputManager* router = player ? player->getComponent<playerInputManager>() : nullptr;
    const TouchButtonSlot pause = addLevelTouchButton("Menus", "Pause Button", {0.72f, 0.38f});
    if (!bindLevelTouchButton("Menus", "Pause", pause) && pause.button)
        pause.button->sceneObject().setActive(false);  // a level without a pause menu
    if (router && !router->getTouchPanel()) router->touchPanel = &root;
}

// A touch platform plays with touch controls: the level's table reads that from the game
// manager, which the level builds without it. The root only runs on a touch platform, where it
// gives the player the sticks and the level's buttons once the level is built.
class TouchLayoutStart : public engine::Behaviour {
  public:
    void start() override {
        if (gameManager* game = gameManager::Instance()) game->setUseTouchControlsState(true);
        levelActionTable().usingTouchControls = true;
        addPlayerSticks(sceneObject());
        addLevelButtons(sceneObject());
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

namespace {

constexpr const char* kControlsRowName = "Controls Button";

// Keeps the controls row's label on the scheme the row switches to.
class ControlsRowLabel : public engine::Behaviour {
  public:
    Ref<engine::Text> label;
    // The menu is hidden until it opens: the label is right on the frame it shows.
    void onEnable() override { update(); }
    void update() override {
        engine::Text* text = label.get();
        if (!text) return;
        const char* wanted =
            levelActionTable().usingTouchControls ? "Keyboard Controls" : "Touch Controls";
        if (text->text != wanted) text->text = wanted;
    }
};

}  // namespace

LevelControlsSwitch addLevelControlsSwitch(SceneObject& player) {
    LevelControlsSwitch parts;
    auto* hub = player.getComponent<menuPause>();
    SceneObject* pause = hub ? hub->pauseMenu.get() : nullptr;
    if (!hub || !pause) return parts;

    for (engine::Transform* child : pause->transform().children())
        if (child->sceneObject().name() == kControlsRowName)
            parts.row = child->sceneObject().getComponent<engine::Button>();
    if (!parts.row) {
        // One more row at the pause menu's foot: the panel grows by a row's pitch and its rows
        // move up half of it, so the title keeps its margin.
        auto* panel = pause->getComponent<engine::RectTransform>();
        float lowest = 0;
        for (engine::Transform* child : pause->transform().children())
            if (auto* r = child->sceneObject().getComponent<engine::RectTransform>()) {
                r->anchoredPosition.y += 35;
                lowest = std::min(lowest, r->anchoredPosition.y);
            }
        if (panel) panel->sizeDelta.y += 70;
        engine::Button& row = menuButton(*pause, kControlsRowName, "", {0, lowest - 70});
        row.onClick.addPersistentListener(*hub, &menuPause::switchControls);
        row.sceneObject().addComponent<ControlsRowLabel>().label =
            row.sceneObject().getComponentInChildren<engine::Text>(true);
        parts.row = &row;
    }
    parts.label = parts.row->sceneObject().getComponentInChildren<engine::Text>(true);

    // The touch scheme's pause: a button on the screen bound to the pause action. The touch
    // controls show and hide with the scheme (the router's touch panel).
    const TouchButtonSlot pauseSlot = addLevelTouchButton("Menus", "Pause Button", {0.72f, 0.38f});
    bindLevelTouchButton("Menus", "Pause", pauseSlot);
    parts.pauseButton = pauseSlot.button;
    if (auto* router = player.getComponent<playerInputManager>()) {
        if (pauseSlot.button && !router->getTouchPanel()) {
            engine::Transform* root = &pauseSlot.button->transform();
            while (root->parent()) root = root->parent();
            router->touchPanel = &root->sceneObject();
        }
        // The table hands a change of scheme to the routers it knows, as the player spawner
        // registers its player.
        levelActionTable().setMainPlayerInfo(router, hub);
    }
    return parts;
}

}  // namespace content

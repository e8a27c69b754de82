#include "content/player/playerDevices.h"

#include "content/scenes/levelActions.h"
#include "content/ui/hudCanvas.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "engine/ui/trueTypeFont.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/devices/examine/examineObjectSystem.h"
#include "src/devices/examine/examineObjectSystemPlayerManagement.h"
#include "src/devices/puzzles/puzzleSystem.h"
#include "src/devices/puzzles/puzzleSystemPlayerManagement.h"
#include "src/devices/terminals/padlockSystem.h"
#include "src/devices/terminals/padlockSystemPlayerManagement.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"

namespace content {

using engine::SceneObject;
using engine::Vector2;

namespace {

using press = inputManager::buttonType;

// The key's box shows exactly while its key does: on touch controls the prompt hides the key.
class PromptKeyBox : public engine::Behaviour {
  public:
    engine::Ref<SceneObject> box;
    engine::Ref<SceneObject> key;
    void update() override {
        if (SceneObject* b = box.get(); b && key && b->activeSelf() != key->activeSelf())
            b->setActive(key->activeSelf());
    }
};

// Binds every entry `entryName` of the router's group `groupName` to a handler that takes the
// entry's own value (a held button's press and release, the wheel's two ways).
template <class T>
void bindWithValue(playerInputManager& router, const char* groupName, const char* entryName,
                   T& target, void (T::*handler)(bool), bool value) {
    for (playerInputManager::multiAxes& group : router.multiAxesList)
        if (group.axesName == groupName)
            for (playerInputManager::Axes& entry : group.axes)
                if (entry.Name == entryName)
                    entry.buttonEvent.addPersistentListener(target, handler, value);
}

// The camera the examined objects are turned by: it hangs at the main camera's pose and draws
// nothing of its own (the examined object keeps its layer and the main camera draws it), so it
// only gives the examine its view's axes. The device user switches it on while examining.
void addExamineCamera(SceneObject& player, usingDevicesSystem& devices) {
    auto* registry = player.getComponent<playerComponentsManager>();
    playerCamera* rig = registry ? registry->getPlayerCamera() : nullptr;
    engine::Camera* main = rig ? rig->getMainCamera() : nullptr;
    if (!main) return;
    SceneObject& view = SceneObject::create("Examine Camera", &main->transform());
    auto& lens = view.addComponent<engine::Camera>();
    lens.cullingMask = 0;
    lens.clearFlags = engine::CameraClearFlags::Nothing;
    lens.depth = main->depth + 1;
    lens.fieldOfView = main->fieldOfView;
    lens.setEnabled(false);
    devices.examinateDevicesCamera = &lens;
}

// What the player does with an object he examines, a puzzle he plays and a padlock he dials:
// the examine's zoom, its two resets and its cancel (each relayed to the examined object's
// inputSetZoomValue, inputResetRotation, inputResetRotationAndPosition and inputCancelExamine);
// the puzzle piece's turn, its distance and the puzzle's reset (the puzzle's
// inputSetRotateObjectState, inputIncreaseObjectHolDistanceByButton,
// inputDecreaseObjectHolDistanceByButton, inputSetObjectHolDistanceByMouseWheel and
// inputResetPuzzle); the padlock's wheel turned by the mouse wheel (its inputRotateWheel). Each
// acts only while its object is in use.
void addDeviceHandlers(SceneObject& player, playerInputManager& router,
                       playerComponentsManager& registry) {
    auto& examine = player.addComponent<examineObjectSystemPlayerManagement>();
    registry.mainExamineObjectSystemPlayerManagement = &examine;
    auto& puzzle = player.addComponent<puzzleSystemPlayerManagement>();
    registry.mainPuzzleSystemPlayerManagement = &puzzle;
    auto& padlock = player.addComponent<padlockSystemPlayerManagement>();
    registry.mainPadlockSystemPlayerManagement = &padlock;

    // The zoom moves the object while its key is held, or for a frame per wheel notch.
    addLevelKeyGroup(router, kExamineGroup,
                     {{kExamineZoomInAction, kExamineZoomInKey},
                      {kExamineZoomOutAction, kExamineZoomOutKey},
                      {kExamineResetTurnAction, kExamineResetTurnKey},
                      {kExamineResetAction, kExamineResetKey},
                      {kExamineCancelAction, kExamineCancelKey}},
                     {{kExamineZoomInAction, 0, press::getKey},
                      {"Zoom In Wheel", 0, press::posMouseWheel},
                      {kExamineZoomOutAction, 1, press::getKey},
                      {"Zoom Out Wheel", 1, press::negMouseWheel},
                      {kExamineResetTurnAction, 2, press::getKeyDown},
                      {kExamineResetAction, 3, press::getKeyDown},
                      {kExamineCancelAction, 4, press::getKeyDown},
                      {kPadlockWheelUp, 0, press::posMouseWheel},
                      {kPadlockWheelDown, 1, press::negMouseWheel}});
    for (const char* entry : {kExamineZoomInAction, "Zoom In Wheel"})
        bindWithValue(router, kExamineGroup, entry, examine,
                      &examineObjectSystemPlayerManagement::examineObjectInputSetZoomValue, true);
    for (const char* entry : {kExamineZoomOutAction, "Zoom Out Wheel"})
        bindWithValue(router, kExamineGroup, entry, examine,
                      &examineObjectSystemPlayerManagement::examineObjectInputSetZoomValue, false);
    router.bindInputHandler(kExamineGroup, kExamineResetTurnAction, examine,
                            "examineObjectInputResetRotation");
    router.bindInputHandler(kExamineGroup, kExamineResetAction, examine,
                            "examineObjectInputResetRotationAndPosition");
    router.bindInputHandler(kExamineGroup, kExamineCancelAction, examine,
                            "examineObjectInputCancelExamine");

    // The piece turns and moves nearer or farther while its key is held; a wheel notch moves it
    // for a moment.
    addLevelKeyGroup(router, kPuzzleGroup,
                     {{kPuzzleTurnAction, kPuzzleTurnKey},
                      {kPuzzleFartherAction, kPuzzleFartherKey},
                      {kPuzzleNearerAction, kPuzzleNearerKey},
                      {kPuzzleResetAction, kPuzzleResetKey}},
                     {{kPuzzleTurnAction, 0, press::getKeyDown},
                      {"Turn Piece Released", 0, press::getKeyUp},
                      {kPuzzleFartherAction, 1, press::getKeyDown},
                      {"Piece Farther Released", 1, press::getKeyUp},
                      {kPuzzleNearerAction, 2, press::getKeyDown},
                      {"Piece Nearer Released", 2, press::getKeyUp},
                      {"Piece Farther Wheel", 1, press::posMouseWheel},
                      {"Piece Nearer Wheel", 2, press::negMouseWheel},
                      {kPuzzleResetAction, 3, press::getKeyDown}});
    using P = puzzleSystemPlayerManagement;
    bindWithValue(router, kPuzzleGroup, kPuzzleTurnAction, puzzle,
                  &P::puzzleObjectInputSetRotateObjectState, true);
    bindWithValue(router, kPuzzleGroup, "Turn Piece Released", puzzle,
                  &P::puzzleObjectInputSetRotateObjectState, false);
    bindWithValue(router, kPuzzleGroup, kPuzzleFartherAction, puzzle,
                  &P::puzzleObjectInputIncreaseObjectHolDistanceByButton, true);
    bindWithValue(router, kPuzzleGroup, "Piece Farther Released", puzzle,
                  &P::puzzleObjectInputIncreaseObjectHolDistanceByButton, false);
    bindWithValue(router, kPuzzleGroup, kPuzzleNearerAction, puzzle,
                  &P::puzzleObjectInputDecreaseObjectHolDistanceByButton, true);
    bindWithValue(router, kPuzzleGroup, "Piece Nearer Released", puzzle,
                  &P::puzzleObjectInputDecreaseObjectHolDistanceByButton, false);
    bindWithValue(router, kPuzzleGroup, "Piece Farther Wheel", puzzle,
                  &P::puzzleObjectInputSetObjectHolDistanceByMouseWheel, true);
    bindWithValue(router, kPuzzleGroup, "Piece Nearer Wheel", puzzle,
                  &P::puzzleObjectInputSetObjectHolDistanceByMouseWheel, false);
    router.bindInputHandler(kPuzzleGroup, kPuzzleResetAction, puzzle,
                            "puzzleObjectInputResetPuzzle");

    // The padlock's selected wheel: a notch up turns it one number down, a notch down one up.
    // The wheel's entries read no key, so they join the examine's group.
    bindWithValue(router, kExamineGroup, kPadlockWheelUp, padlock,
                  &padlockSystemPlayerManagement::inputRotateWheel, true);
    bindWithValue(router, kExamineGroup, kPadlockWheelDown, padlock,
                  &padlockSystemPlayerManagement::inputRotateWheel, false);
}

}  // namespace

void addPlayerDevices(SceneObject& player, std::vector<std::string>& journal) {
    auto* registry = player.getComponent<playerComponentsManager>();
    auto* motor = player.getComponent<playerController>();
    auto* router = player.getComponent<playerInputManager>();
    if (!registry || !motor || !router) return;

    inputManager::multiAxes useGroup;
    useGroup.axesName = kUseActionGroup;
    inputManager::Axes use;
    use.Name = kUseAction;
    use.key = engine::KeyCode::E;
    // Assigned by count: GCC 12 warns falsely (-Wrestrict) on a literal copied in here.
    use.keyButton.assign(1, 'E');
    // The left bumper: X is the weapons' reload, and one press near a device would do both.
    use.joystickButton = inputManager::joystickButtons::LeftBumper;
    useGroup.axes = {use};
    const int groupIndex = addLevelActionGroup(useGroup);
    router->input = &levelActionTable();
    playerInputManager::multiAxes group;
    group.axesName = kUseActionGroup;
    group.multiAxesStringIndex = groupIndex;
    playerInputManager::Axes entry;
    entry.Name = kUseAction;
    entry.actionName = kUseAction;
    entry.axesStringIndex = 0;
    entry.buttonPressType = inputManager::buttonType::getKeyDown;
    group.axes = {entry};
    group.axesCount = 1;
    router->multiAxesList.push_back(group);

    auto& devices = player.addComponent<usingDevicesSystem>();
    devices.canUseDevices = true;
    // Vehicles too, in every level: a car or a mount is got on with the same use key.
    devices.tagsForDevices = {kDeviceTag, kVehicleTag};
    devices.playerControllerManager = motor;
    devices.playerInput = router;
    devices.mainCollider = player.getComponent<engine::Collider>();
    devices.useMinDistanceToUseDevices = true;
    router->bindInputHandler(kUseActionGroup, kUseAction, devices, "inputActivateDevice");
    registry->mainUsingDevicesSystem = &devices;
    if (!motor->mainCollider) motor->mainCollider = devices.mainCollider;

    // The prompt over the selected device: the use key in its box, what the use does and the
    // device's name, drawn on a canvas of its own and placed over the device as it moves on
    // the screen (on touch controls the key is left out: the touch layout has its use button).
    SceneObject& canvas = menuCanvas("Device Prompt Canvas", 4);
    markHudCanvas(canvas);
    SceneObject& icon = SceneObject::create("Device Prompt", &canvas.transform());
    auto& place = icon.addComponent<engine::RectTransform>();
    place.anchorMin = place.anchorMax = Vector2(0, 0);
    place.pivot = Vector2(0.5f, 0);
    place.sizeDelta = Vector2(280, 58);
    auto& plate = icon.addComponent<engine::Image>();
    plate.color = engine::Color(0.06f, 0.08f, 0.1f, 0.78f);
    plate.raycastTarget = false;
    SceneObject& keyBox = menuPanelAt(icon, "Device Prompt Key Box", Vector2(52, 40),
                                      Vector2(-104, 0), engine::Color(0.92f, 0.9f, 0.82f, 1));
    keyBox.getComponent<engine::Image>()->raycastTarget = false;
    devices.iconButton = &icon;
    devices.iconButtonRectTransform = &place;
    const auto promptLabel = [](SceneObject& parent, const char* name, Vector2 at, Vector2 size,
                                int fontSize, engine::Color colour) -> engine::Text& {
        SceneObject& o = SceneObject::create(name, &parent.transform());
        anchoredRect(o, Vector2(0.5f, 0.5f), at, size);
        auto& text = o.addComponent<engine::Text>();
        text.font = engine::TrueTypeFont::systemDefault();
        text.fontSize = fontSize;
        // A long name is drawn smaller rather than past the plate.
        text.resizeTextForBestFit = true;
        text.color = colour;
        text.alignment = engine::TextAnchor::MiddleLeft;
        text.raycastTarget = false;
        return text;
    };
    engine::Text& key = promptLabel(keyBox, "Device Prompt Key", Vector2(0, 0), Vector2(52, 40), 20,
                                    engine::Color(0.1f, 0.1f, 0.1f, 1));
    key.alignment = engine::TextAnchor::MiddleCenter;
    devices.keyText = &key;
    auto& follows = canvas.addComponent<PromptKeyBox>();
    follows.box = &keyBox;
    follows.key = &key.sceneObject();
    devices.actionText = &promptLabel(icon, "Device Prompt Action", Vector2(24, 11),
                                      Vector2(196, 26), 20, engine::Color(1, 1, 1, 1));
    devices.objectNameText =
        &promptLabel(icon, "Device Prompt Name", Vector2(24, -13), Vector2(196, 22), 15,
                     engine::Color(0.75f, 0.78f, 0.8f, 1));
    icon.setActive(false);
    // The panel a readable object shows its text in: without it the text goes nowhere.
    SceneObject& message = SceneObject::create("Device Message");
    devices.interactionMessageGameObject = &message;
    devices.interactionMessageText =
        &SceneObject::create("Device Message Text", &message.transform())
             .addComponent<engine::Text>();
    message.setActive(false);

    addExamineCamera(player, devices);
    addDeviceHandlers(player, *router, *registry);
}

}  // namespace content

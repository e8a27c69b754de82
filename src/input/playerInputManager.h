// The per-character input router. It holds the character's own list of action groups; each
// entry names an action of the scene's action table and carries the callback list that scene
// data binds a handler to. Each frame it asks the table which enabled actions fired for this
// character's player number, invokes their handlers in group then entry order, and computes the
// movement, raw movement and camera axes. Computer-run characters are fed through the override
// and manual values. It also switches the character's touch controls.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/input/inputManager.h"
#include "src/prelude.h"

class playerController;
class touchJoystick;
class playerInputPanelSystem;
namespace engine {
class Task;
}

class playerInputManager : public engine::Behaviour {
  public:
    // One entry: a global action and the handlers it calls.
    struct Axes {
        std::string actionName = "New Action";
        std::string Name;
        bool actionEnabled = true;
        bool canBeUsedOnPausedGame = false;
        // The entry works while one of the player's menus is open, its group's other keys
        // waiting (the key that opened a wheel closes it).
        bool usableInPlayerMenus = false;
        inputManager::buttonType buttonPressType = inputManager::buttonType::getKey;
        Event<> buttonEvent;
        int axesStringIndex = 0;
        std::vector<std::string> axesStringList;
        int multiAxesStringIndex = 0;
    };

    // One group of entries, bound to a group of the global table by name.
    struct multiAxes {
        std::string axesName;
        std::vector<Axes> axes;
        int axesCount = 0;
        bool currentlyActive = true;
        bool canUseInputOnPlayerPaused = false;
        // The group's keys work while one of the player's menus is open (the menus' own keys):
        // the others wait for it to close.
        bool usableInPlayerMenus = false;
        // The group works a menu of its own (the map's keys, the inventory's): while one of the
        // player's menus is open or he uses a device's screen, its keys reach their handlers
        // only while this says its own menu is the one open. Unset, the group is not tied to one
        // menu.
        std::function<bool()> ownMenuOpen;
        bool ignoreCheckInputActive = false;
        int multiAxesStringIndex = 0;
        std::vector<std::string> multiAxesStringList;
    };

    struct inputCurrentlyActiveInfo {
        std::string inputName;
        bool currentState = false;
    };

    // ---- actions (settings) ----
    std::vector<multiAxes> multiAxesList;
    int playerID = 0;
    bool inputEnabled = true;
    bool showDebugActions = false;
    bool inputCurrentlyActive = true;
    Ref<inputManager> input;
    Ref<playerController> playerControllerManager;
    bool allowKeyboardAndGamepad = false;
    bool allowGamepadInTouchDevice = false;
    bool usingGamepad = false;
    bool usingKeyBoard = false;
    bool usingTouchControls = false;
    bool gameManagerPaused = false;
    bool useOnlyKeyboard = false;
    bool inputPaused = false;
    bool ignoreAllActionsInput = false;
    bool ignoreAllAxisInput = false;
    std::vector<inputCurrentlyActiveInfo> inputCurrentlyActiveInfoList;
    Ref<SceneObject> editInputPanelPrefab;
    Ref<SceneObject> editInputMenu;
    Ref<SceneObject> currentInputPanelListText;
    bool playerIsNonLocalAvatar = false;
    int playerNonLocalAvatarID = 0;
    bool playerIsDead = false;
    bool inputPausedForExternalComponents = false;
    bool avoidInputActive = false;
    bool ignorePlayerActionsInput = false;
    bool lastButtonPressedOnGamepad = false;
    bool lastKeyPressedOnKeyboard = false;
    float lastTimePlayStarted = 0;
    bool initialInputWaitChecked = false;
    bool inputManagerLocated = false;
    std::array<std::string, 10> keyNumberListString = {"0", "1", "2", "3", "4",
                                                       "5", "6", "7", "8", "9"};
    bool ignoreEnablePlayerInputMultiAxesActive = false;
    bool usingPlayerMenu = false;

    // ---- axes (settings) ----
    Ref<touchJoystick> touchMovementControl;
    Ref<touchJoystick> touchCameraControl;
    float leftTouchSensitivity = 0;
    float rightTouchSensitivity = 0;
    float mouseSensitivity = 0;
    bool compensateCameraInputByFps = true;
    int cameraInputReferenceFps = 120;
    float cameraInputCompensationStrength = 0.12f;
    float cameraInputCompensationMin = 0.5f;
    float cameraInputCompensationMax = 1.22f;
    float leftGamepadJoystickSensitivity = 1;
    float rightGamepadJoystickSensitivity = 1;
    bool usingTouchMovementJoystick = true;
    float inputLerpSpeedTouchMovementButtons = 5;
    bool pressingTouchHorizontalRightInput = false;
    bool pressingTouchHorizontalLeftInput = false;
    bool pressingTouchVerticalUpInput = false;
    bool pressingTouchVerticalDownInput = false;
    std::string horizontalString = "Horizontal";
    std::string verticalString = "Vertical";
    std::string mouseXString = "Mouse X";
    std::string mouseYString = "Mouse Y";
    std::string horizontalXString = "Horizontal X";
    std::string verticalYString = "Vertical Y";
    Vector2 movementAxis;
    Vector2 mouseAxis;
    Vector2 rawMovementAxis;
    bool useMovementOrientation = false;
    int horizontalMovementOrientation = 1;
    int verticalMovementOrientation = 1;
    bool useCameraOrientation = false;
    int horizontalCameraOrientation = 1;
    int verticalCameraOrientation = 1;
    bool manualControlActive = false;
    float manualMovementHorizontalInput = 0;
    float manualMovementVerticalInput = 0;
    float manualMouseHorizontalInput = 0;
    float manualMouseVerticalInput = 0;
    std::string playerIDString;
    std::string mouseXPlayerIDString;
    std::string mouseYPlayerIDString;
    std::string horizontalXPlayerIDString;
    std::string vertircalYPlayerIDString;
    bool keyboardActive = false;
    bool overrideInputValuesActive = false;
    Vector2 overrideInputAxisValue;
    Vector2 auxMovementAxis;
    Vector2 auxRawMovementAxis;
    bool ignoreOverrideInput = false;
    bool ignorePlayerIsDeadOnCameraAxis = false;
    Vector2 temporalRawMovementAxis;
    bool axisInputPaused = false;

    // ---- touch controls (settings) ----
    Ref<SceneObject> touchPanel;
    bool useHorizontaTouchMovementButtons = false;
    bool useVerticalTouchMovementButtons = false;
    Ref<SceneObject> horizontalTouchMovementButtons;
    Ref<SceneObject> verticalTouchMovementButtons;
    bool originalUsingTouchMovementJoystickValue = true;
    Ref<playerInputPanelSystem> mainPlayerInputPanelSystem;

    // ---- lifecycle ----
    void awake() override;
    void start() override;
    void update() override;
    const engine::MessageTable* messageTable() const override;

    void findInputManager();

    // Binds the handler `methodName` of `target` (looked up in the target's message table, as
    // scene data binds it, optionally with a constant argument) to every entry named `entryName`
    // in the groups named `groupName`. False when no such entry exists.
    bool bindInputHandler(const std::string& groupName, const std::string& entryName,
                          Component& target, const std::string& methodName,
                          engine::MessageArgument constant = {});

    // ---- groups and entries ----
    void setPlayerInputMultiAxesState(bool state, const std::string& groupName);
    bool setPlayerInputMultiAxesStateAndGetPreviousState(bool state, const std::string& groupName);
    bool getPlayerInputMultiAxesState(const std::string& groupName) const;
    void enablePlayerInputMultiAxes(const std::string& groupName);
    void disablePlayerInputMultiAxes(const std::string& groupName);
    void setIgnoreEnablePlayerInputMultiAxesActiveState(bool state) {
        ignoreEnablePlayerInputMultiAxesActive = state;
    }
    void setIgnoreCheckInputActiveStateOnList(bool value, const std::vector<std::string>& names);
    void setPlayerInputActionState(bool playerInputActionState,
                                   const std::string& multiAxesInputName,
                                   const std::string& axesInputName);
    void updateCurrentActiveInputList();
    void setCurrentActiveInputList();

    // Authoring: binds groups and entries to the global table by name.
    void updateMultiAxesList();
    void updateAxesList(int groupIndex);
    void setAllAxesList(int groupIndex);
    void updateCurrentInputValues();
    void setMultiAxesEnabledState(bool state);
    void setAllActionsEnabledState(int groupIndex, bool state);

    // ---- switches ----
    void setPlayerInputEnabledState(bool state) { inputEnabled = state; }
    void setPlayerInputEnabledStateWithDelay(bool state);
    void setIgnorePlayerActionsInputState(bool state) { ignorePlayerActionsInput = state; }
    void setInputCurrentlyActiveState(bool state) { inputCurrentlyActive = state; }
    void toggleInputCurrentlyActiveState() { inputCurrentlyActive = !inputCurrentlyActive; }
    void pauseOrResumeInput(bool state) { inputPaused = state; }
    void setAvoidInputActiveState(bool state) { avoidInputActive = state; }
    void setInputPausedForExternalComponentsState(bool state) {
        inputPausedForExternalComponents = state;
    }
    bool isInputPausedForExternalComponents() const { return inputPausedForExternalComponents; }
    void setUsingPlayerMenuState(bool state) { usingPlayerMenu = state; }
    bool isUsingPlayerMenu() const { return usingPlayerMenu; }
    void setPlayerID(int newID) { playerID = newID; }
    int getPlayerID() const { return playerID; }
    void setPlayerIsNonLocalAvatarState(bool state) { playerIsNonLocalAvatar = state; }
    bool isPlayerNonLocalAvatar() const { return playerIsNonLocalAvatar; }
    void setPlayerNonLocalAvatarID(int id) { playerNonLocalAvatarID = id; }
    int getPlayerNonLocalAvatarID() const { return playerNonLocalAvatarID; }

    // ---- queries ----
    bool checkPlayerInputButtonFromMultiAxesList(int globalGroupIndex, int globalActionIndex,
                                                 inputManager::buttonType type,
                                                 bool canBeUsedOnPausedGame);
    bool checkPlayerInputButtonWithoutEvents(int globalGroupIndex, int globalActionIndex,
                                             inputManager::buttonType type);
    void getInputSignalExternally(int groupIndex, int entryIndex);
    void sendInputSignalExternally(int, int) {}
    void getAxisInputSignalExternally(Vector2 movement, Vector2 rawMovement, Vector2 camera);
    int checkNumberInput(int numberAmount);
    bool isKeyboardButtonPressed(const std::string& groupName, const std::string& actionName);
    std::string getButtonKey(const std::string& actionName);
    bool isUsingTouchControls() const;
    bool isUsingGamepad() const;
    bool isGameManagerPaused() const;
    bool isUsingTouchControlsOnGameManager() const;
    bool isAnyMenuActive() const;
    bool isPlayerDead() const { return playerIsDead; }
    bool isInputPaused() const { return inputPaused; }

    // ---- held inputs ----
    // Lets go of every action the player holds, as if its key were let go now: the release
    // entries of each held action fire, and the movement and camera axes stop. The pause, a
    // death, a menu opened, and a weapon or power changed or put away call it, so that no
    // release is lost to a state in which the router reads no key. The key's own release,
    // when it comes later, reaches nothing. A key pressed this very frame is the one that
    // brought the state on (a wheel held open on its key): it stays held, and its release
    // belongs to what it opened.
    void releaseHeldInputs();
    // Whether action `axesIndex` of group `multiAxesIndex` of the table is held: its press
    // fired and its release has not.
    bool isActionHeld(int multiAxesIndex, int axesIndex) const;
    bool anyActionHeld() const { return !heldActions_.empty(); }
    inputManager* getInputManager() const { return input.get(); }

    // ---- rebind menu pass-through ----
    void openInputMenu();
    void cancelEditingInput();
    void setNextInputPanel();
    void setPreviousInputPanel();
    void setEditInputMenuOpenedState(bool state);
    void checkIfSaveInputAfterRebind();
    SceneObject* getEditInputPanelPrefab() const { return editInputPanelPrefab.get(); }
    SceneObject* getEditInputMenu() const { return editInputMenu.get(); }
    SceneObject* getCurrentInputPanelListText() const { return currentInputPanelListText.get(); }

    // ---- axes ----
    void switchPlayerID(int newID);
    Vector2 getPlayerMovementAxis() const;
    Vector2 getPlayerMouseAxis() const;
    Vector2 getPlayerRawMovementAxis() const;
    Vector2 getPlayerRawMovementAxisWithoutCheckingEnabled() const;
    Vector2 getPlayerMovementAxisWithoutCheckingEnabled() const;
    Vector2 getAuxMovementAxis() const { return auxMovementAxis; }
    Vector2 getAuxRawMovementAxis() const { return auxRawMovementAxis; }
    Vector2 getRealMovementAxisInput() const;
    Vector2 getRealMouseAxisInput() const;
    Vector2 getRealMouseRawAxisInput() const;
    Vector2 getRealMovementGamepadAxisInput() const;
    Vector2 getRealMouseGamepadAxisInput() const;
    Vector2 getRealMovementAxisInputAnyType() const;
    float getCameraInputCompensationMultiplier() const;
    void overrideInputValues(Vector2 newInputValues, bool overrideState);
    void setManuaInputValues(Vector2 newMovementInputValues, Vector2 newMouseInputValues);
    void disableManuaInput() { manualControlActive = false; }
    void setIgnoreOverrideInputState(bool state) { ignoreOverrideInput = state; }
    void setAxisInputPausedState(bool state) { axisInputPaused = state; }
    void toggleAxisInputPausedState() { axisInputPaused = !axisInputPaused; }
    void setIgnorePlayerIsDeadOnCameraAxisState(bool state) {
        ignorePlayerIsDeadOnCameraAxis = state;
    }
    void setHorizontalMovementOrientationValue(int value) { horizontalMovementOrientation = value; }
    void setHorizontalMovementOrientationValue(bool value) {
        horizontalMovementOrientation = value ? 1 : -1;
    }
    void setVerticalMovementOrientationValue(int value) { verticalMovementOrientation = value; }
    void setVerticalMovementOrientationValue(bool value) {
        verticalMovementOrientation = value ? 1 : -1;
    }
    void setHorizontalCameraOrientationValue(int value) { horizontalCameraOrientation = value; }
    void setHorizontalCameraOrientationValue(bool value) {
        horizontalCameraOrientation = value ? 1 : -1;
    }
    void setVerticalCameratOrientationValue(int value) { verticalCameraOrientation = value; }
    void setVerticalCameratOrientationValue(bool value) {
        verticalCameraOrientation = value ? 1 : -1;
    }
    void setPressingTouchHorizontalRightInputState(bool state) {
        pressingTouchHorizontalRightInput = state;
    }
    void setPressingTouchHorizontalLeftInputState(bool state) {
        pressingTouchHorizontalLeftInput = state;
    }
    void setPressingTouchVerticalUpInputState(bool state) { pressingTouchVerticalUpInput = state; }
    void setPressingTouchVerticalDownInputState(bool state) {
        pressingTouchVerticalDownInput = state;
    }
    void setLeftSensitivityValue(float value) { leftTouchSensitivity = value; }
    void setRightSensitivityValue(float value) { rightTouchSensitivity = value; }
    void setMouseSensitivityValue(float value) { mouseSensitivity = value; }
    void setLeftGamepadJoystickSensitivityValue(float value) {
        leftGamepadJoystickSensitivity = value;
    }
    void setRightGamepadJoystickSensitivityValue(float value) {
        rightGamepadJoystickSensitivity = value;
    }

    // ---- touch controls and panels ----
    void changeControlsType(bool touch);
    void enableOrDisableTouchControls(bool state);
    void setTouchPanelActiveState(bool state);
    void enableOrDisableTouchCameraControl(bool state);
    void enableOrDisableTouchMovementControl(bool state);
    void enableOrDisableTouchMovementJoystickForButtons(bool state);
    void setOriginalTouchMovementInputState();
    void setUsingTouchMovementJoystickState(bool state) { usingTouchMovementJoystick = state; }
    void setTouchMovementControl(touchJoystick* control);
    void setTouchCameraControl(touchJoystick* control);
    touchJoystick* getTouchMovementControl() const;
    touchJoystick* getTouchCameraControl() const;
    SceneObject* getTouchPanel() const { return touchPanel.get(); }
    bool areTouchJoysticksPressed() const;
    void setJoystickColorVisibleState(bool state);
    void enableTouchPanelByName(const std::string& name);
    void disableTouchPanelByName(const std::string& name);
    void enableOrDisableTouchPanelByName(const std::string& name, bool state);
    void enableTouchPanelSchemeByName(const std::string& name);
    void enablePreviousTouchPanelScheme();
    void enableOrDisableActionScreen(const std::string& name);
    void enableOrDisableActionScreen(const std::string& name, bool state);
    void enableActionScreen(const std::string& name);
    void disableActionScreen(const std::string& name);
    void enableSingleActionScreen(const std::string& name);
    void enablePreviousActionScreen();
    void enableOrDisableScreenActionParent(bool state);
    void setScreenActionPanelsEnabledState(bool state);
    // The player's device changed: shows that device's hint panels and records it.
    void checkPanelsActiveOnGamepadOrKeyboard(bool checkKeyboard);
    void checkButtonPressedOnGamepadOrKeyboard(bool checkKeyboard);

  private:
    int currentMultiAxesCount = 0;
    // The table's (group, action) pairs whose press fired and whose release has not, and
    // those released by `releaseHeldInputs` and not pressed again since.
    std::vector<std::pair<int, int>> heldActions_;
    std::vector<std::int64_t> heldSinceFrame_;  // the frame each held action was pressed
    std::vector<std::pair<int, int>> releasedActions_;
    // Notes what an entry that fired does to its action's held state; false when the entry
    // is a release already given by `releaseHeldInputs`, which must reach nothing.
    bool noteEntryFired(const multiAxes& group, const Axes& entry);
    void dropHeld(std::pair<int, int> key);
    engine::TaskHandle enablePlayerInputCoroutine;

    engine::Task enableInputAfterDelay();
    // Steps 1 to 6 of the axes (devices), and 7 to 9 (override, manual, pause).
    void updateDeviceAxes();
    void updateOverrideAxes();
    void notifyKeyboardUsed();
    void notifyGamepadUsed();
};

// The input router of a vehicle, a rideable creature or another drivable object. It has its own
// action groups with handlers bound in scene data, but no devices: while a driver is seated, an
// update task evaluates the groups through the driver's own router and derives the vehicle's
// movement, raw movement and camera axes from the driver's axes, optionally turning direction
// buttons into ramped axis values. The task waits in real time, so the vehicle's input keeps
// running while the game's time scale is 0. Vehicle AI drives it through the override values,
// which work with no driver at all.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/input/inputManager.h"
#include "src/prelude.h"

class playerInputManager;
namespace engine {
class Task;
}

class inputActionManager : public engine::Behaviour {
  public:
    // One entry: a global action and the vehicle handlers it calls.
    struct Axes {
        std::string actionName = "New Action";
        std::string Name;
        bool actionEnabled = true;
        bool canBeUsedOnPausedGame = false;
        inputManager::buttonType buttonPressType = inputManager::buttonType::getKey;
        Event<> buttonEvent;
        int axesStringIndex = 0;
        std::vector<std::string> axesStringList;
        int multiAxesStringIndex = 0;
        bool showInControlsMenu = false;
        // The bound key's text, shown in the controls menu next to `Name`.
        std::string keyButton;
    };

    // One group of entries, bound to a group of the global table by name.
    struct multiAxes {
        std::string axesName;
        std::vector<Axes> axes;
        bool currentlyActive = true;
        int multiAxesStringIndex = 0;
        std::vector<std::string> multiAxesStringList;
    };

    std::vector<multiAxes> multiAxesList;
    bool inputActivated = false;
    Ref<inputManager> input;
    bool showDebugActions = false;
    bool inputCurrentlyActive = true;
    bool inputPaused = false;
    bool manualControlActive = false;
    float manualHorizontalInput = 0;
    float manualVerticalInput = 0;
    float manualMouseHorizontalInput = 0;
    float manualMouseVerticalInput = 0;
    bool setAutomaticValuesOnHorizontalInput = true;
    bool setAutomaticValuesOnVerticalInput = true;
    bool setAutomaticValuesOnMouseHorizontalInput = true;
    bool setAutomaticValuesOnVerticalVerticalInput = true;
    bool usingTouchMovementJoystick = true;
    bool enableTouchJoysticks = true;
    bool overrideInputValuesActive = false;
    Vector2 overrideInputAxisValue;
    Vector2 manualControlAxisValues;
    Ref<SceneObject> currentDriver;
    Ref<playerInputManager> playerInput;
    float footBrake = 0;
    float handBrake = 0;
    Vector2 movementAxis;
    Vector2 mouseAxis;
    Vector2 rawMovementAxis;
    bool useAxisAsHorizontalMovementInput = true;
    bool useAxisAsVerticalMovementInput = true;
    float horizontalMovementInputLerpSpeed = 10;
    float verticalMovementInputLerpSpeed = 5;
    bool useExternalVehicleTouchControlsEnabled = false;
    bool disableTouchJoysticksOnExternalVehicleEnabled = false;
    Event<> eventToActivateTouchControlsOnExternalVehicle;
    Event<> eventToDeactivateTouchControlsOnExternalVehicle;
    // Targets of the ramps, set by the direction-button handlers.
    float currentVerticalMovementAxisValue = 0;
    float currentHorizontalMovementAxisValue = 0;
    bool isUsingTouchControls = false;
    Vector2 temporalMovementAxis;
    bool positiveVerticalPressed = false;
    bool negativeVerticalPressed = false;
    bool positiveHorizontalPressed = false;
    bool negativeHorizontalPressed = false;
    bool inputManagerLocated = false;

    const engine::MessageTable* messageTable() const override;

    // A rider system seats (true) or removes (false) `driver`.
    void enableOrDisableInput(bool state, SceneObject* driver);

    Vector2 getPlayerMovementAxis() const;
    Vector2 getPlayerMouseAxis() const;
    Vector2 getPlayerRawMovementAxis();

    void overrideInputValues(Vector2 newInputValues, float newFootBrakeValue,
                             float newHandBrakeValue, bool overrideState);
    float getFootBrakeValue() const { return footBrake; }
    float getHandBrakeValue() const { return handBrake; }

    // Both are overwritten by the next update while a driver is seated.
    void pauseOrResumeInput(bool state) { inputPaused = state; }
    void setInputCurrentlyActiveState(bool state) { inputCurrentlyActive = state; }

    bool isGameManagerPaused() const;
    void setInputManager();

    // Direction-button handlers of the ramps, bound with 1 or -1 on press and 0 on release. The
    // button pressed last wins; releasing it hands over to the other one when that is held.
    void setPositiveVerticalMovementAxisValue(int value);
    void setNegativeVerticalMovementAxisValue(int value);
    void setPositiveHorizontalMovementAxisValue(int value);
    void setNegativeHorizontalMovementAxisValue(int value);

    void stopUpdateCoroutine();

    // One frame of the seated driver's input; the update task calls it.
    void updateSystem();

    // Binds the handler `methodName` of `target` (looked up in the target's message table, as
    // scene data binds it, optionally with a constant argument) to every entry named `entryName`
    // in the groups named `groupName`. False when no such entry exists.
    bool bindInputHandler(const std::string& groupName, const std::string& entryName,
                          Component& target, const std::string& methodName,
                          engine::MessageArgument constant = {});

    // ---- authoring: bind groups and entries to the global table by name ----
    void addNewAxes();
    void addNewAction(int groupIndex);
    void setAxesActionName(int groupIndex, int entryIndex);
    void setInputManagerOnEditor();
    void updateMultiAxesList();
    void updateAxesList(int groupIndex);
    void setAllAxesList(int groupIndex);
    void setMultiAxesEnabledState(bool state);
    void setAllActionsEnabledState(int groupIndex, bool state);
    // Marks the component as changed for the editor; nothing while the game runs.
    void updateComponent() {}

  private:
    // Getter tests 1 to 3: whether any value is served at all.
    bool axesServed() const;
    Ref<inputManager> foundInputManager() const;
    engine::Task updateTask();
    void evaluateActions(playerInputManager& driverInput);
    void updateAxes(playerInputManager& driverInput);
    void updateTouchControlsOnDriverChange(bool state, playerInputManager& driverInput);

    int currentMultiAxesCount = 0;
    engine::TaskHandle updateCoroutine;
};

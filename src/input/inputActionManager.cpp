/*
 * Serves a drivable object from its driver's input, one pass of an update task at a time.
 * enableOrDisableInput finds the driver's playerInputManager, keeps it in playerInput and starts
 * the task. A pass copies the driver's pause and menu states, lets evaluateActions fire button
 * events, then lets updateAxes derive the axes. Direction-button handlers fired in the first step
 * set the ramp targets that the second step moves towards, so a press counts in the same pass. The
 * movement getters read the stored axes behind the axesServed test, with manual values ahead of
 * the override and the override ahead of the driver's axes.
 */
#include "src/input/inputActionManager.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "src/input/playerInputManager.h"

namespace {

Vector2 signs(Vector2 v) {
    return {Mathf::sign3(v.x), Mathf::sign3(v.y)};
}

// The raw reading of a ramped component: its direction once it is clearly away from zero.
float rampDirection(float value) {
    // The band around zero includes its edges: 0.01 still gives 0, 0.02 gives 1 and -0.5 gives -1.
    return value > 0.01f ? 1.0f : (value < -0.01f ? -1.0f : 0.0f);
}

// One direction button of a ramp. `own` is the direction this button drives (1 or -1); the
// other button's held flag decides where a release hands over.
void setDirectionTarget(int value, float own, bool& ownPressed, bool otherPressed, float& target) {
    // Stored before the early return below, because the other button's release reads this flag to
    // decide its hand-over. With the positive button held (target 1) and the negative one pressed
    // after it (target -1), releasing the positive button returns early and leaves -1. Releasing
    // the negative button instead sets 0 and then, with the positive one still held, 1.
    ownPressed = value != 0;
    // The other button has taken over since this one was pressed: its target stays.
    if (value == 0 && target == -own) return;
    target = static_cast<float>(value);
    if (value == 0 && otherPressed) target = -own;
}

}  // namespace

const engine::MessageTable* inputActionManager::messageTable() const {
    // Built on the first call and shared by all instances, on top of the entries of Behaviour.
    // Handlers bound in scene data are looked up by these strings, so a string that changes with
    // its method breaks the bindings that use the old one.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setPositiveVerticalMovementAxisValue",
                 &inputActionManager::setPositiveVerticalMovementAxisValue)
            .add("setNegativeVerticalMovementAxisValue",
                 &inputActionManager::setNegativeVerticalMovementAxisValue)
            .add("setPositiveHorizontalMovementAxisValue",
                 &inputActionManager::setPositiveHorizontalMovementAxisValue)
            .add("setNegativeHorizontalMovementAxisValue",
                 &inputActionManager::setNegativeHorizontalMovementAxisValue)
            .add("pauseOrResumeInput", &inputActionManager::pauseOrResumeInput)
            .add("setInputCurrentlyActiveState", &inputActionManager::setInputCurrentlyActiveState)
            .add("setInputManager", &inputActionManager::setInputManager)
            .add("stopUpdateCoroutine", &inputActionManager::stopUpdateCoroutine);
    return &table;
}

// ---- seating a driver ----

void inputActionManager::enableOrDisableInput(bool state, SceneObject* driver) {
    inputActivated = state;
    // Stopped before anything else changes, so seating a second driver without removing the first
    // does not leave two tasks firing the same handlers.
    stopUpdateCoroutine();
    currentDriver = driver;
    setInputManager();

    playerInputManager* driverInput = nullptr;
    if (driver) {
        // The driver object itself is tried before its children. When neither has a router, the
        // assignment below still replaces the previous driver's reference with an empty one.
        driverInput = driver->getComponent<playerInputManager>();
        if (!driverInput) driverInput = driver->getComponentInChildren<playerInputManager>();
    }
    playerInput = driverInput;

    if (!state) {
        // The copies of the leaving driver's pause and menu states no longer apply: kept, they
        // would zero the override values that vehicle AI drives the empty vehicle with.
        inputPaused = false;
        inputCurrentlyActive = true;
    }

    if (!driverInput) {
        if (state) {
            Debug::logWarning("WARNING: The driver " +
                                  (driver ? driver->name() : std::string("(none)")) +
                                  " has no player input manager; the input of " +
                                  sceneObject().name() + " stays off",
                              this);
            inputActivated = false;
        }
        return;
    }

    // Runs on leaving as well as on seating, because the leaving driver's own touch setup has to
    // be put back.
    if (driverInput->isUsingTouchControls()) updateTouchControlsOnDriverChange(state, *driverInput);

    // Comes last, when the table, the driver's router and the touch controls are set. On leaving,
    // inputActivated is already false and no task starts.
    if (inputActivated) updateCoroutine = startTask(updateTask());
}

void inputActionManager::updateTouchControlsOnDriverChange(bool state,
                                                           playerInputManager& driverInput) {
    if (state) {
        if (enableTouchJoysticks)
            driverInput.setUsingTouchMovementJoystickState(usingTouchMovementJoystick);
        driverInput.enableOrDisableTouchMovementJoystickForButtons(enableTouchJoysticks);
    } else {
        driverInput.setOriginalTouchMovementInputState();
    }
    // The object's own touch events and the hiding of the driver's touch joysticks are opt-in; the
    // joystick mode above is handled either way.
    if (!useExternalVehicleTouchControlsEnabled) return;
    if (state)
        eventToActivateTouchControlsOnExternalVehicle.invoke();
    else
        eventToDeactivateTouchControlsOnExternalVehicle.invoke();
    if (disableTouchJoysticksOnExternalVehicleEnabled) {
        // Inverted on purpose: seating (true) switches the driver's movement and camera touch
        // controls off, leaving (false) switches them on.
        driverInput.enableOrDisableTouchMovementControl(!state);
        driverInput.enableOrDisableTouchCameraControl(!state);
    }
}

Ref<inputManager> inputActionManager::foundInputManager() const {
    // Goes from the cheapest source to the dearest: the reference already held, the registered
    // instance, then a search of the scene. An input assigned beforehand therefore wins over the
    // instance. With no manager at all the result is an empty reference, which callers have to
    // test.
    if (input) return input;
    if (inputManager* instance = inputManager::Instance()) return instance;
    if (inputManager* found = engine::findObjectOfType<inputManager>()) {
        found->getComponentInstanceOnApplicationPlaying();
        return found;
    }
    return {};
}

void inputActionManager::setInputManager() {
    input = foundInputManager();
    // A snapshot of this lookup. The manager can go away later, which is why isGameManagerPaused
    // tests the reference as well as this flag and answers false when either fails.
    inputManagerLocated = static_cast<bool>(input);
    currentMultiAxesCount = static_cast<int>(multiAxesList.size());
}

bool inputActionManager::isGameManagerPaused() const {
    const inputManager* table = input.get();
    return inputManagerLocated && table && table->isGameManagerPaused();
}

void inputActionManager::stopUpdateCoroutine() {
    stopTask(updateCoroutine);
}

// ---- the update task ----

// Real-time waits go on at time scale 0, so a driven vehicle's menu and camera actions keep
// answering while the game is paused or frozen.
engine::Task inputActionManager::updateTask() {
    for (;;) {
        updateSystem();
        // The loop's one suspension point; without it the loop would never hand control back to
        // the engine.
        co_await engine::waitForSecondsRealtime(0.0001f);
    }
}

void inputActionManager::updateSystem() {
    if (!inputActivated) return;
    playerInputManager* driverInput = playerInput.get();
    if (!driverInput) {
        // The driver went away without getting out: serve nothing rather than its last values.
        Debug::logWarning("WARNING: The driver of " + sceneObject().name() +
                              " is gone; its input is switched off",
                          this);
        inputActivated = false;
        return;
    }
    // Refreshed ahead of the test so that the end of a pause is noticed. While paused, the stored
    // axes keep their last values, but the getters return zero through axesServed.
    inputPaused = driverInput->isInputPausedForExternalComponents();
    if (inputPaused) return;
    // An open player menu does not end the pass: actions marked canBeUsedOnPausedGame still fire
    // and the axes are still derived, though the getters return zero until the menu closes.
    inputCurrentlyActive = !driverInput->isUsingPlayerMenu();

    evaluateActions(*driverInput);
    // A handler may have taken the driver out (or seated another); that call owns the state now.
    if (!inputActivated || playerInput.get() != driverInput) return;
    updateAxes(*driverInput);
}

void inputActionManager::evaluateActions(playerInputManager& driverInput) {
    // A group added while a driver is seated (a key group set out with its area) is read from
    // the next frame on: the count follows the list.
    currentMultiAxesCount = static_cast<int>(multiAxesList.size());
    const int groupCount = currentMultiAxesCount;
    for (int g = 0; g < groupCount; ++g) {
        if (static_cast<std::size_t>(g) >= multiAxesList.size()) return;
        if (!multiAxesList[static_cast<std::size_t>(g)].currentlyActive) continue;
        // The entry count is read when the group is reached; the bounds are checked again at
        // every entry, since a handler may edit the lists.
        const std::size_t entryCount = multiAxesList[static_cast<std::size_t>(g)].axes.size();
        for (std::size_t a = 0; a < entryCount; ++a) {
            if (static_cast<std::size_t>(g) >= multiAxesList.size()) return;
            multiAxes& group = multiAxesList[static_cast<std::size_t>(g)];
            if (a >= group.axes.size()) break;
            Axes& entry = group.axes[a];
            if (!entry.actionEnabled) continue;
            // The menu state was copied at the start of the pass, so a handler that opens the menu
            // affects the entries after it from the next pass on.
            if (!inputCurrentlyActive && !entry.canBeUsedOnPausedGame) continue;
            if (!driverInput.checkPlayerInputButtonFromMultiAxesList(
                    group.multiAxesStringIndex, entry.axesStringIndex, entry.buttonPressType,
                    entry.canBeUsedOnPausedGame))
                continue;
            if (showDebugActions) Debug::log(entry.Name, this);
            entry.buttonEvent.invoke();
            // The handler may have removed or replaced the driver, and the remaining entries must
            // not be evaluated through the old one. The references to group and entry may also
            // dangle by now, so nothing here reads them after the call.
            if (!inputActivated || playerInput.get() != &driverInput) return;
        }
    }
}

void inputActionManager::updateAxes(playerInputManager& driverInput) {
    isUsingTouchControls = driverInput.isUsingTouchControls();
    temporalMovementAxis = driverInput.getPlayerMovementAxis();
    // Both raw components come from the driver first; a ramped component is overwritten further
    // down, so the two directions can mix sources.
    rawMovementAxis = driverInput.getPlayerRawMovementAxis();
    const float frameTime = engine::Time::deltaTime();

    if (useAxisAsHorizontalMovementInput || isUsingTouchControls) {
        // Clears the ramp target while the driver's axis is in use, so that switching to the ramp
        // later does not start towards an old button press.
        currentHorizontalMovementAxisValue = 0;
        movementAxis.x = temporalMovementAxis.x;
    } else {
        // The step scales with frame time, so the ramp takes equally long at any frame rate. With
        // the default speed of 10 and a frame of 0.02 s the step is 0.2, and going from 0 to 1
        // takes five frames; the vertical default of 5 takes ten.
        movementAxis.x = Mathf::moveTowards(movementAxis.x, currentHorizontalMovementAxisValue,
                                            horizontalMovementInputLerpSpeed * frameTime);
        rawMovementAxis.x = rampDirection(movementAxis.x);
    }

    if (useAxisAsVerticalMovementInput || isUsingTouchControls) {
        currentVerticalMovementAxisValue = 0;
        movementAxis.y = temporalMovementAxis.y;
    } else {
        movementAxis.y = Mathf::moveTowards(movementAxis.y, currentVerticalMovementAxisValue,
                                            verticalMovementInputLerpSpeed * frameTime);
        rawMovementAxis.y = rampDirection(movementAxis.y);
    }

    mouseAxis = driverInput.getPlayerMouseAxis();
}

// ---- direction buttons ----

void inputActionManager::setPositiveVerticalMovementAxisValue(int value) {
    setDirectionTarget(value, 1, positiveVerticalPressed, negativeVerticalPressed,
                       currentVerticalMovementAxisValue);
}

void inputActionManager::setNegativeVerticalMovementAxisValue(int value) {
    setDirectionTarget(value, -1, negativeVerticalPressed, positiveVerticalPressed,
                       currentVerticalMovementAxisValue);
}

void inputActionManager::setPositiveHorizontalMovementAxisValue(int value) {
    setDirectionTarget(value, 1, positiveHorizontalPressed, negativeHorizontalPressed,
                       currentHorizontalMovementAxisValue);
}

void inputActionManager::setNegativeHorizontalMovementAxisValue(int value) {
    setDirectionTarget(value, -1, negativeHorizontalPressed, positiveHorizontalPressed,
                       currentHorizontalMovementAxisValue);
}

// ---- getters ----

bool inputActionManager::axesServed() const {
    // A pause outranks everything, including manual control and the override. Past that, one of
    // the three sources has to be active, which lets the override work with no driver seated. The
    // menu state decides last.
    if (inputPaused) return false;
    if (!inputActivated && !manualControlActive && !overrideInputValuesActive) return false;
    return inputCurrentlyActive;
}

Vector2 inputActionManager::getPlayerMovementAxis() const {
    if (!axesServed()) return Vector2::zero();
    // Manual control is chosen per component: with the horizontal flag on and the vertical one
    // off, x is manualHorizontalInput and y stays the derived movementAxis.y.
    if (manualControlActive)
        return {setAutomaticValuesOnHorizontalInput ? manualHorizontalInput : movementAxis.x,
                setAutomaticValuesOnVerticalInput ? manualVerticalInput : movementAxis.y};
    if (overrideInputValuesActive) return overrideInputAxisValue;
    return movementAxis;
}

Vector2 inputActionManager::getPlayerMouseAxis() const {
    if (!axesServed()) return Vector2::zero();
    if (manualControlActive)
        return {setAutomaticValuesOnMouseHorizontalInput ? manualMouseHorizontalInput : mouseAxis.x,
                setAutomaticValuesOnVerticalVerticalInput ? manualMouseVerticalInput : mouseAxis.y};
    // The override steers and drives; it leaves the camera alone.
    return mouseAxis;
}

Vector2 inputActionManager::getPlayerRawMovementAxis() {
    if (!axesServed()) return Vector2::zero();
    // Same precedence as getPlayerMovementAxis, with the analog values reduced to their signs. The
    // result is also stored in manualControlAxisValues, which is why this getter is not const.
    if (manualControlActive) {
        manualControlAxisValues = {
            setAutomaticValuesOnHorizontalInput ? Mathf::sign3(manualHorizontalInput)
                                                : rawMovementAxis.x,
            setAutomaticValuesOnVerticalInput ? Mathf::sign3(manualVerticalInput)
                                              : rawMovementAxis.y};
        return manualControlAxisValues;
    }
    if (overrideInputValuesActive) {
        manualControlAxisValues = signs(overrideInputAxisValue);
        return manualControlAxisValues;
    }
    return rawMovementAxis;
}

void inputActionManager::overrideInputValues(Vector2 newInputValues, float newFootBrakeValue,
                                             float newHandBrakeValue, bool overrideState) {
    // The values are stored whatever overrideState is. The brake getters return theirs without the
    // axesServed test, so passing false for the state does not reset the brakes; the caller has to
    // pass zeros.
    overrideInputAxisValue = newInputValues;
    footBrake = newFootBrakeValue;
    handBrake = newHandBrakeValue;
    overrideInputValuesActive = overrideState;
}

bool inputActionManager::bindInputHandler(const std::string& groupName,
                                          const std::string& entryName, Component& target,
                                          const std::string& methodName,
                                          engine::MessageArgument constant) {
    // Does not stop at the first match: duplicate names in one group or across groups are all
    // bound, and one match is enough for true.
    bool bound = false;
    for (multiAxes& group : multiAxesList) {
        if (group.axesName != groupName) continue;
        for (Axes& entry : group.axes) {
            if (entry.Name != entryName) continue;
            entry.buttonEvent.addPersistentListener(target, methodName, constant);
            bound = true;
        }
    }
    return bound;
}

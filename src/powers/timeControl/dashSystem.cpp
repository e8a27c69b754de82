/*
 * Starts and ends a character's dash, from an input call, a custom direction or a double tap found
 * while polling the movement axis. These routes pass canUseDash, then enableDashState stamps the
 * start time, from which both duration and cooldown are measured. In first person, update drives
 * the dash by overriding the movement input each frame, and disableDashState puts input, speed and
 * camera settings back. In third person the movement is left to callbacks of the current dashInfo,
 * picked by direction when strafing, and update only times the end.
 */
#include "src/powers/timeControl/dashSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/input/playerInputManager.h"
#include "src/powers/meters/staminaSystem.h"

namespace {
float now() {
    return engine::Time::time();
}
}  // namespace

const engine::MessageTable* dashSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputActivateDashState", &dashSystem::inputActivateDashState)
            .add("activateDashStateWithoutGroundCheck",
                 &dashSystem::activateDashStateWithoutGroundCheck)
            .add("activateDashStateWithCustomDirection",
                 &dashSystem::activateDashStateWithCustomDirection)
            .add("setCurrentDashID", &dashSystem::setCurrentDashID)
            .add("setDashEnabledState", &dashSystem::setDashEnabledState)
            .add("setUseDashOnFirstPersonState", &dashSystem::setUseDashOnFirstPersonState)
            .add("setUseDashOnThirdPersonState", &dashSystem::setUseDashOnThirdPersonState)
            .add("setDashOnThirdPersonPausedState", &dashSystem::setDashOnThirdPersonPausedState)
            .add("setCheckGroundPausedState", &dashSystem::setCheckGroundPausedState)
            .add("setOverrideStrafeModeActiveStateResult",
                 &dashSystem::setOverrideStrafeModeActiveStateResult)
            .add("setDashOnThirdPersonInTransitionState",
                 &dashSystem::setDashOnThirdPersonInTransitionState)
            .add("pauseDashInfoOnThirdPerson", &dashSystem::pauseDashInfoOnThirdPerson)
            .add("resumeDashInfoOnThirdPerson", &dashSystem::resumeDashInfoOnThirdPerson)
            .add("pauseByStaminaDashInfoOnThirdPerson",
                 &dashSystem::pauseByStaminaDashInfoOnThirdPerson)
            .add("resumeByStaminaDashInfoOnThirdPerson",
                 &dashSystem::resumeByStaminaDashInfoOnThirdPerson);
    return &table;
}

// Null when currentDashInfo is outside dashInfoList, so callers check it. The pointer goes into
// the vector and must not be kept across a change to the list.
dashSystem::dashInfo* dashSystem::currentState() {
    if (currentDashInfo < 0 || currentDashInfo >= static_cast<int>(dashInfoList.size()))
        return nullptr;
    return &dashInfoList[static_cast<size_t>(currentDashInfo)];
}

Vector2 dashSystem::movementAxis() const {
    const playerController* motor = mainPlayerController.get();
    if (!motor) return {};
    // During an action that allows dashing, the axis comes straight from the input manager;
    // without one, the controller's values are used after all.
    if (canUseDashWhileActionActive && motor->isActionActive())
        if (const ::playerInputManager* input = playerInput.get())
            return input->getPlayerRawMovementAxis();
    return motor->getRawAxisValues();
}

void dashSystem::inputActivateDashState() {
    if (!enabled() || !dashEnabled || !canUseDash()) return;
    enableDashState();
}

void dashSystem::activateDashStateWithoutGroundCheck() {
    const bool previous = checkGroundPaused;
    // canUseDash reads this flag during the call below, so the ground test is waived for this one
    // attempt; the previous value returns even if no dash starts.
    checkGroundPaused = true;
    inputActivateDashState();
    checkGroundPaused = previous;
}

void dashSystem::activateDashStateWithCustomDirection(Vector3 dashDirection) {
    if (!enabled() || !dashEnabled || !canUseDash()) return;
    // Set before enableDashState because dashInSectors, reached from it, takes this direction in
    // place of the movement axis and then clears the flag.
    customDashDirection = dashDirection;
    customDashDirectionActive = true;
    enableDashState();
}

bool dashSystem::checkIfActionToUseOnDashIsOnCategoryList() const {
    const playerController* motor = mainPlayerController.get();
    if (!motor) return false;
    const std::string category = motor->getCurrentActionCategoryActive();
    return std::find(actionCategoryToUseDash.begin(), actionCategoryToUseDash.end(), category) !=
           actionCategoryToUseDash.end();
}

bool dashSystem::canUseDash() {
    playerController* motor = mainPlayerController.get();
    if (!motor) return false;
    // A character that can't move may still dash out of an action, provided
    // canUseDashWhileActionActive is set and the action's category is listed.
    if (!motor->canPlayerMove() && !(canUseDashWhileActionActive && motor->isActionActive() &&
                                     checkIfActionToUseOnDashIsOnCategoryList()))
        return false;
    // The cooldown runs from the start of the last dash, not its end: a 0.5 s dash with a 2 s
    // cooldown leaves 1.5 s of waiting.
    const bool coolDownOver = !useDashCoolDown || now() > lastTimeDashActive + dashCoolDownTime;
    if (motor->isPlayerOnFirstPerson()) {
        if (!useDashOnFirstPerson || dashActive || !coolDownOver) return false;
        // In the air, first person may dash when onlyDashOnGround is off; third person below has
        // no such option and needs the ground or a paused ground check.
        if (motor->isPlayerOnGround() || !onlyDashOnGround) return true;
        return checkGroundPaused;
    }
    if (!useDashOnThirdPerson || dashOnThirdPersonPaused || dashActive || !coolDownOver)
        return false;
    return motor->isPlayerOnGround() || checkGroundPaused;
}

void dashSystem::checkDoubleTapDash() {
    // Asked again because another direction checked earlier in the same frame may already have
    // started a dash.
    if (!canUseDash()) return;
    const playerController* motor = mainPlayerController.get();
    bool doubleTap = false;
    if (motor && motor->isPlayerOnFirstPerson())
        doubleTap = useDoubleTapToDashOnFirstPersonEnabled;
    else if (const dashInfo* state = currentState())
        doubleTap = state->useDoubleTapToDashOnThirdPersonEnabled;
    if (doubleTap) enableDashState();
}

void dashSystem::setCurrentDashID(int newValue) {
    currentDashID = newValue;
    if (showDebugPrint) Debug::log("Setting new dash id " + std::to_string(newValue));
    // The last matching state wins; with none, the previous current state stays.
    for (size_t i = 0; i < dashInfoList.size(); ++i) {
        if (dashInfoList[i].dashID != newValue) continue;
        currentDashInfo = static_cast<int>(i);
        if (showDebugPrint) Debug::log("Setting new dash " + dashInfoList[i].Name);
    }
    // With no match every flag ends up false although currentDashInfo keeps its old index; with a
    // duplicated id only the last entry is flagged.
    for (size_t i = 0; i < dashInfoList.size(); ++i)
        dashInfoList[i].isCurrentState =
            static_cast<int>(i) == currentDashInfo && dashInfoList[i].dashID == newValue;
}

// Follows one direction's presses and tries a dash on a double tap. With maxTimeBetweenInputPress
// at 0.3, a release at 5.0 s and a press at 5.2 s is a double tap, while a press at 5.5 s only
// begins a new pair. A releaseTime of 0 means no earlier tap.
void dashSystem::trackDirection(bool pointing, bool zero, bool& pressed, float& releaseTime) {
    if (pointing) {
        if (!pressed) {
            pressed = true;
            if (releaseTime > 0) {
                if (now() < releaseTime + maxTimeBetweenInputPress) checkDoubleTapDash();
                releaseTime = 0;
            }
        }
    } else if (zero && pressed) {
        // A release needs the axis at exactly 0, so flipping straight from right to left leaves
        // right marked as pressed and records no release time.
        pressed = false;
        releaseTime = now();
    }
}

void dashSystem::update() {
    if (!dashEnabled) return;
    // Resolves the configured id to a list index on the first update with dashing enabled.
    if (!initialized) {
        initialized = true;
        setCurrentDashID(currentDashID);
    }
    dashCanBeUsedCurrently = canUseDash();
    // Taps are followed only while a dash is possible, so input during a dash or its cooldown
    // leaves the press states untouched.
    if (dashCanBeUsedCurrently) {
        rawAxisValues = movementAxis();
        trackDirection(rawAxisValues.x > 0, rawAxisValues.x == 0, rightInputPressed,
                       lastTimeRightInput);
        trackDirection(rawAxisValues.x < 0, rawAxisValues.x == 0, leftInputPressed,
                       lastTimeLeftInput);
        trackDirection(rawAxisValues.y > 0, rawAxisValues.y == 0, upInputPressed, lastTimeUpInput);
        trackDirection(rawAxisValues.y < 0, rawAxisValues.y == 0, downInputPressed,
                       lastTimeDownInput);
    }
    if (!dashActive) return;
    if (dashActivatedOnFirstPerson) {
        if (now() <= lastTimeDashActive + dashDuration) {
            if (::playerInputManager* input = playerInput.get())
                input->overrideInputValues(dashMovementDirection, true);
            if (playerController* motor = mainPlayerController.get()) motor->inputStartToRun();
            // The dash camera can end before the dash does; clearing dashCameraActive makes the
            // switch back happen once.
            if (dashCameraActive && now() > lastTimeDashActive + timeToDisableDashCamera) {
                if (playerCamera* camera = mainPlayerCamera.get())
                    camera->setCameraStateExternally(originalCameraStateName);
                dashCameraActive = false;
            }
        } else {
            disableDashState();
        }
        return;
    }
    if (!useDashOnThirdPerson) return;
    const dashInfo* state = currentState();
    // Without a current dashInfo the length is 0, so the dash ends as soon as the clock passes its
    // start time.
    const float length = state ? state->dashDurationOnThirdPerson : 0;
    if (now() > lastTimeDashActive + length) disableDashState();
}

// Degrees from straight ahead, positive to the right: (1, 0) gives 90, (-1, 0) gives -90 and (0,
// -1) gives 180. No input gives 0.
float dashSystem::inputAngle(Vector2 input) {
    const Vector2 ahead(0, 1);
    if (input.sqrMagnitude() * ahead.sqrMagnitude() < 1e-30f) return 0;
    const float angle = Vector2::angle(input, ahead);
    return input.x >= 0 ? angle : -angle;
}

// With diagonals, 50 gives forwardRight, 100 right and 150 backwardRight, their negatives the
// left-hand matches, and 175 backward. Without them the forward sector reaches to 80, so 50 gives
// forward and 150 gives right.
dashSystem::thirdPersonStrafeDashDirection dashSystem::directionSector(float a, bool diagonals) {
    using d = thirdPersonStrafeDashDirection;
    const float h = std::fabs(a);
    if (diagonals) {
        if (h < 35) return d::forward;
        if (a > 0) {
            if (a > 35 && a < 80) return d::forwardRight;
            if (a > 80 && a < 125) return d::right;
            if (a > 125 && a < 170) return d::backwardRight;
        } else {
            if (h > 35 && h < 80) return d::forwardLeft;
            if (h > 80 && h < 125) return d::left;
            if (h > 125 && h < 170) return d::backwardLeft;
        }
        return d::backward;
    }
    if (h < 80) return d::forward;
    if (a > 0 && a > 80 && a < 170) return d::right;
    if (a <= 0 && h > 80 && h < 170) return d::left;
    return d::backward;
}

void dashSystem::dashInSectors(dashInfo& state) {
    using d = thirdPersonStrafeDashDirection;
    Vector2 v = movementAxis();
    if (customDashDirectionActive) {
        v = Vector2(customDashDirection.x, customDashDirection.y);
        customDashDirectionActive = false;
        // The zero-input test below reads rawAxisValues, so it must hold the custom direction too;
        // otherwise a custom dash with the axis at rest would turn into a forward one.
        rawAxisValues = v;
    }
    float a = inputAngle(v);
    playerCamera* camera = mainPlayerCamera.get();
    if (camera && !camera->isCameraTypeFree()) {
        // A locked camera: the input is meant on the camera's axes, the angle is taken from the
        // character's forward.
        if (engine::Transform* axis = camera->getLockedCameraTransform()) {
            // With the character and the locked camera facing opposite ways, pushing forward gives
            // an angle of 180 and so a backward dash.
            const Vector3 world = axis->forward() * v.y + axis->right() * v.x;
            a = Vector3::signedAngle(transform().forward(), world, axis->up());
        }
    }
    d result = directionSector(a, state.checkDiagonalInputInStrafeState);
    if (rawAxisValues.sqrMagnitude() < 1e-10f) result = d::forward;
    thirdPersonStrafeDashDirectionResult = result;
    // Indexed by the enum's value, so this order must match that of the enumerators.
    static const char* names[] = {"forward",      "backward",    "right",         "left",
                                  "forwardRight", "forwardLeft", "backwardRight", "backwardLeft"};
    const char* name = names[static_cast<int>(result)];
    if (showDebugPrint) Debug::log(std::to_string(a) + " " + name);
    switch (result) {
        case d::forward:
            state.eventOnDashOnThirdPersonForward.invoke();
            break;
        case d::backward:
            state.eventOnDashOnThirdPersonBackward.invoke();
            break;
        case d::right:
            state.eventOnDashOnThirdPersonRight.invoke();
            break;
        case d::left:
            state.eventOnDashOnThirdPersonLeft.invoke();
            break;
        case d::forwardRight:
            state.eventOnDashOnThirdPersonForwardRight.invoke();
            break;
        case d::forwardLeft:
            state.eventOnDashOnThirdPersonForwardLeft.invoke();
            break;
        case d::backwardRight:
            state.eventOnDashOnThirdPersonBackwardRight.invoke();
            break;
        case d::backwardLeft:
            state.eventOnDashOnThirdPersonBackwardLeft.invoke();
            break;
    }
    if (showDebugPrint) Debug::log(std::string("movement ") + name);
}

void dashSystem::enableDashState() {
    if (dashActive) return;
    playerController* motor = mainPlayerController.get();
    if (!motor) return;
    // Set before any callback runs, so a dash requested from inside one is turned away by the
    // check above.
    dashActive = true;
    dashActivatedOnFirstPerson = motor->isPlayerOnFirstPerson();
    lastTimeDashActive = now();
    dashMovementDirection = movementAxis();
    // A resting axis dashes straight ahead.
    if (dashMovementDirection.sqrMagnitude() < 1e-10f) dashMovementDirection = Vector2(0, 1);
    // Read before the speed is changed below, so that disableDashState can restore it.
    originalNoAnimatorSpeedValue = motor->noAnimatorSpeed;
    playerCamera* camera = mainPlayerCamera.get();
    if (dashActivatedOnFirstPerson) {
        motor->setNoAnimatorSpeedValue(dashSpeed);
        if (camera) {
            originalCameraStateName = camera->getCurrentStateName();
            camera->setCameraStateExternally(dashCameraState);
        }
    } else if (useDashOnThirdPerson && (!motor->isActionActive() || canUseDashWhileActionActive)) {
        dashInfo* state = currentState();
        if (state) {
            // A paused state keeps the dash active for its duration, silently.
            if (state->dashOnThirdPersonPaused) return;
            const bool strafing = motor->isStrafeModeActive() ||
                                  motor->iscloseCombatAttackInProcess() ||
                                  motor->isMeleeAttackInProcess();
            // The override picks a direction callback even when checkDashInStrafeState is off. The
            // general event below can follow either branch.
            if ((state->checkDashInStrafeState && strafing) || overrideStrafeModeActiveState)
                dashInSectors(*state);
            else
                state->eventOnDashOnThirdPerson.invoke();
            if (state->useGeneralEventOnDashOnThirdPerson)
                state->generalEventOnDashOnThirdPerson.invoke();
            // Stamina is spent only here, so a paused state or a first person dash costs none.
            if (state->useStamina) {
                if (staminaSystem* stamina = mainStaminaSystem.get()) {
                    stamina->setCustomRefillStaminaDelayAfterUseValue(state->refillStaminaWaitTime);
                    stamina->useStaminaAmountExternally(state->amountOfStaminaToUse);
                }
            }
        }
    }
    dashCameraActive = true;
    if (dashActivatedOnFirstPerson && camera) {
        // Undone in disableDashState, so a setting added here needs its counterpart there.
        camera->setCameraPositionMouseWheelEnabledState(false);
        camera->enableOrDisableChangeCameraView(false);
    }
}

void dashSystem::disableDashState() {
    dashActive = false;
    // A third person dash changed no input, speed or camera setting, so clearing the flag is
    // enough.
    if (!dashActivatedOnFirstPerson) return;
    if (::playerInputManager* input = playerInput.get())
        input->overrideInputValues(Vector2(0, 0), false);
    playerController* motor = mainPlayerController.get();
    if (motor) {
        motor->inputStopToRun();
        motor->setNoAnimatorSpeedValue(originalNoAnimatorSpeedValue);
    }
    if (playerCamera* camera = mainPlayerCamera.get()) {
        camera->setCameraPositionMouseWheelEnabledState(true);
        camera->setOriginalchangeCameraViewEnabledValue();
    }
}

void dashSystem::setDashOnThirdPersonInTransitionState(bool state) {
    dashOnThirdPersonInTransition = state;
    // Leaving the transition ends the dash at once, without waiting for its duration.
    if (!state) disableDashState();
}

// Changes the first entry with this name; an unknown name does nothing. canUseDash doesn't look at
// this flag, so a paused entry still starts a dash and its cooldown, only without callbacks or
// stamina use.
void dashSystem::setDashInfoOnThirdPersonPausedState(bool state, const std::string& dashInfoName) {
    for (dashInfo& info : dashInfoList) {
        if (info.Name != dashInfoName) continue;
        info.dashOnThirdPersonPaused = state;
        return;
    }
}

// Skips entries that don't use stamina. It writes the same flag as the plain pause, so whichever
// call came last decides.
void dashSystem::setDashInfoOnThirdPersonPausedByStaminaState(bool state,
                                                              const std::string& dashInfoName) {
    for (dashInfo& info : dashInfoList) {
        if (info.Name != dashInfoName || !info.useStamina) continue;
        info.dashOnThirdPersonPaused = state;
        return;
    }
}

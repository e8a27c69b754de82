// Speed changes of playerController that other parts make without taking the character over:
// the timed animation-speed window, root motion and the no-root speeds, the no-animator speeds
// as factors on their start values, the locomotion-mode flags, and parenting to platforms.
#include <algorithm>

#include "engine/core/transform.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/locomotion/modes/externalControllerBehavior.h"

namespace {

// The eight no-animator movement speeds, in the order of `originalNoAnimatorSpeeds`.
enum noAnimatorSpeedIndex {
    // The order must match the initializer in captureNoAnimatorSpeedTwins, because nothing but
    // position links a speed to its start value. Swapping two names here would make a setter scale
    // the wrong start value.
    walkIndex,
    runIndex,
    crouchIndex,
    strafeIndex,
    walkBackwardIndex,
    runBackwardIndex,
    crouchBackwardIndex,
    strafeBackwardIndex,
    // Takes the value 8 from its position after the last index, which is the length of
    // `originalNoAnimatorSpeeds`. A new speed goes above it, and that array has to grow too, since
    // the copy below writes this many floats.
    speedCount
};

}  // namespace

// Takes the live values as the start values, so it has to run before a setter scales them. With a
// walk speed of 4 scaled by 0.5 to 2 and captured then, the next factor of 0.5 would give 1
// instead of 2.
void playerController::captureNoAnimatorSpeedTwins() {
    const float speeds[speedCount] = {
        noAnimatorWalkMovementSpeed,           noAnimatorRunMovementSpeed,
        noAnimatorCrouchMovementSpeed,         noAnimatorStrafeMovementSpeed,
        noAnimatorWalkBackwardMovementSpeed,   noAnimatorRunBackwardMovementSpeed,
        noAnimatorCrouchBackwardMovementSpeed, noAnimatorStrafeBackwardMovementSpeed};
    std::copy(speeds, speeds + speedCount, originalNoAnimatorSpeeds);
    originalNoAnimCanRun = noAnimatorCanRun;
    originalNoAnimatorMovementSpeedMultiplier = noAnimatorMovementSpeedMultiplier;
}

// ---- The speed window ----

void playerController::setNewAnimSpeedMultiplierDuringXTime(float newValue) {
    // The argument is the length of the window in seconds, not a multiplier; `animSpeedMultiplier`
    // keeps the value it has.
    changeAnimSpeedMultiplierDuration = newValue;
    // An earlier window must not live on, or its end would clear the flags of the new one. A 5
    // second window opened 1 second into a 3 second one thus ends at 6 seconds, not at 3.
    stopTask(changeAnimSpeedMultiplierCoroutine);
    // A stopped task does not reach its own closing lines, so the flags are cleared here and the
    // new task raises them again.
    overrideAnimationSpeedActive = false;
    animSpeedMultiplierChangedDuringXTimeActive = false;
    changeAnimSpeedMultiplierCoroutine = startTask(animSpeedMultiplierWindowTask(newValue));
}

engine::Task playerController::animSpeedMultiplierWindowTask(float duration) {
    // The animator runs at the multiplier even while standing for the whole window.
    overrideAnimationSpeedActive = true;
    animSpeedMultiplierChangedDuringXTimeActive = true;
    co_await engine::waitForSeconds(duration);
    // Runs before the flags drop, so code that it reaches still sees the window as open.
    setNormalVelocity();
    overrideAnimationSpeedActive = false;
    animSpeedMultiplierChangedDuringXTimeActive = false;
    // Only a window that runs its full length gets here; one cut short leaves the AI movement flag
    // to whoever stopped it.
    if (usedByAI) setCanMoveAIState(true);
}

// Closes the window without restoring anything: the multiplier and the AI movement flag stay as
// they are. setRegularAnimSpeedMultiplier adds those two steps.
void playerController::stopSetNewAnimSpeedMultiplierDuringXTimeCoroutine() {
    stopTask(changeAnimSpeedMultiplierCoroutine);
    overrideAnimationSpeedActive = false;
    animSpeedMultiplierChangedDuringXTimeActive = false;
}

void playerController::setRegularAnimSpeedMultiplier() {
    // With no window open the multiplier is left alone, even if it differs from its start value.
    if (!overrideAnimationSpeedActive) return;
    stopSetNewAnimSpeedMultiplierDuringXTimeCoroutine();
    animSpeedMultiplier = originalAnimationSpeed;
    if (usedByAI) setCanMoveAIState(true);
}

// ---- Root motion and speeds ----

void playerController::setNoRootMotionValues(float walk, float run, float sprint, float crouch,
                                             float crouchRun, float walkStrafe, float runStrafe) {
    // Only the live speeds change. `originalNoRootSpeeds` is not written, which is what lets
    // setOriginalNoRootMotionValues undo this call.
    noRootWalkMovementSpeed = walk;
    noRootRunMovementSpeed = run;
    noRootSprintMovementSpeed = sprint;
    noRootCrouchMovementSpeed = crouch;
    noRootCrouchRunMovementSpeed = crouchRun;
    noRootWalkStrafeMovementSpeed = walkStrafe;
    noRootRunStrafeMovementSpeed = runStrafe;
}

// The array is read in the parameter order of setNoRootMotionValues: walk, run, sprint, crouch,
// crouch run, walk strafe, run strafe. Index 4 is therefore the crouch run speed, the one with a
// non-zero default.
void playerController::setOriginalNoRootMotionValues() {
    const float* o = originalNoRootSpeeds;
    setNoRootMotionValues(o[0], o[1], o[2], o[3], o[4], o[5], o[6]);
}

// Each factor applies to the start value, so repeating a call does not compound it.
void playerController::setNoAnimatorWalkMovementSpeed(float newValue, bool setOriginalValue) {
    const float o = originalNoAnimatorSpeeds[walkIndex];
    noAnimatorWalkMovementSpeed = setOriginalValue ? o : o * newValue;
}

// With a start value of 8, a factor of 0.5 gives 4 however often it is passed. When
// `setOriginalValue` is true the factor is ignored.
void playerController::setNoAnimatorRunMovementSpeed(float newValue, bool setOriginalValue) {
    const float o = originalNoAnimatorSpeeds[runIndex];
    noAnimatorRunMovementSpeed = setOriginalValue ? o : o * newValue;
}

void playerController::setNoAnimatorCrouchMovementSpeed(float newValue, bool setOriginalValue) {
    const float o = originalNoAnimatorSpeeds[crouchIndex];
    noAnimatorCrouchMovementSpeed = setOriginalValue ? o : o * newValue;
}

void playerController::setNoAnimatorStrafeMovementSpeed(float newValue, bool setOriginalValue) {
    const float o = originalNoAnimatorSpeeds[strafeIndex];
    noAnimatorStrafeMovementSpeed = setOriginalValue ? o : o * newValue;
}

void playerController::setNoAnimatorWalkBackwardMovementSpeed(float newValue,
                                                              bool setOriginalValue) {
    const float o = originalNoAnimatorSpeeds[walkBackwardIndex];
    noAnimatorWalkBackwardMovementSpeed = setOriginalValue ? o : o * newValue;
}

void playerController::setNoAnimatorRunBackwardMovementSpeed(float newValue,
                                                             bool setOriginalValue) {
    const float o = originalNoAnimatorSpeeds[runBackwardIndex];
    noAnimatorRunBackwardMovementSpeed = setOriginalValue ? o : o * newValue;
}

void playerController::setNoAnimatorCrouchBackwardMovementSpeed(float newValue,
                                                                bool setOriginalValue) {
    const float o = originalNoAnimatorSpeeds[crouchBackwardIndex];
    noAnimatorCrouchBackwardMovementSpeed = setOriginalValue ? o : o * newValue;
}

void playerController::setNoAnimatorStrafeBackwardMovementSpeed(float newValue,
                                                                bool setOriginalValue) {
    const float o = originalNoAnimatorSpeeds[strafeBackwardIndex];
    noAnimatorStrafeBackwardMovementSpeed = setOriginalValue ? o : o * newValue;
}

// Replaces factors set one by one earlier: a run factor of 0.5 followed by a general factor of 2
// leaves running at twice its start value, not at the start value. The run-crouch speeds and
// `noAnimatorMovementSpeedMultiplier` are not touched.
void playerController::setNoAnimatorGeneralMovementSpeed(float newValue, bool setOriginalValue) {
    setNoAnimatorWalkMovementSpeed(newValue, setOriginalValue);
    setNoAnimatorRunMovementSpeed(newValue, setOriginalValue);
    setNoAnimatorCrouchMovementSpeed(newValue, setOriginalValue);
    setNoAnimatorStrafeMovementSpeed(newValue, setOriginalValue);
    setNoAnimatorWalkBackwardMovementSpeed(newValue, setOriginalValue);
    setNoAnimatorRunBackwardMovementSpeed(newValue, setOriginalValue);
    setNoAnimatorCrouchBackwardMovementSpeed(newValue, setOriginalValue);
    setNoAnimatorStrafeBackwardMovementSpeed(newValue, setOriginalValue);
}

// Unlike the setters above, `newValue` is the walk speed itself and not a factor. It is held to
// 0..1, so 1.5 becomes 1; getMoveInput uses the result as the limit of the forward amount.
void playerController::setAnimatorGeneralMovementSpeed(float newValue, bool setOriginalValue) {
    walkSpeed = std::clamp(setOriginalValue ? originalWalkSpeedValue : newValue, 0.0f, 1.0f);
}

// ---- Locomotion-mode flags ----

void playerController::enableOrDisableFlyingMode(bool state) {
    flyModeActive = state;
    // Clears the force flag on entering as well as on leaving fly mode, except while swimming,
    // when it keeps its value.
    if (!swimModeActive) enableExternalForceOnFlyMode = false;
}

void playerController::enableOrDisableSwimMode(bool state) {
    swimModeActive = state;
    if (!state) enableExternalForceOnSwimMode = false;
}

// The full-body view's head collider would catch on the wall being climbed.
void playerController::setFreeClimbActiveState(bool state) {
    freeClimbActive = state;
    if (playerCamera* camera = playerCameraManager.get()) camera->setHeadColliderStateOnFBA(!state);
}

// Leaving a ladder discards a pending jump input, so it cannot carry over from the climb. Finding
// one ends a wall run, as the two would compete for the body.
void playerController::setLadderFoundState(bool state) {
    ladderFound = state;
    if (!state) {
        jumpInput = false;
        lastJumpActivatedExternally = false;
    } else if (wallRunningActive) {
        setWallRunningActiveState(false);
    }
}

void playerController::setWallRunningImpulseForce(Vector3 forceAmount, bool useCameraDirection) {
    if (!wallRunningEnabled) return;
    if (externalControllerBehavior* behaviour = wallRunningExternalControllerBehavior.get())
        behaviour->setExtraImpulseForce(forceAmount, useCameraDirection);
}

void playerController::setWallRunningEnabledState(bool state) {
    // Passes the state on to the behaviour and leaves `wallRunningEnabled` itself unchanged. While
    // that flag is off, calls with either state do nothing.
    if (!wallRunningEnabled) return;
    if (externalControllerBehavior* behaviour = wallRunningExternalControllerBehavior.get())
        behaviour->setExternalForceEnabledState(state);
}

// ---- Platforms ----

void playerController::setPlayerAndCameraParent(Transform* newParent) {
    if (playerCamera* camera = playerCameraManager.get())
        camera->setPlayerAndCameraParent(newParent);
    else
        // Without a camera rig only the character rides along.
        transform().setParent(newParent);
    // Recorded whichever branch did the parenting. A null parent detaches the character and so
    // also clears the flag below.
    currentTemporalPlayerParent = newParent;
    playerSetAsChildOfParent = newParent != nullptr;
}

void playerController::setUpdatePlayerCameraPositionOnLateUpdateActiveState(bool state) {
    if (playerCamera* camera = playerCameraManager.get())
        camera->setUpdatePlayerCameraPositionOnLateUpdateActiveState(state);
}

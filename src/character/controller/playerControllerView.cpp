// The view side of playerController: first person, aiming in either view, the strafe settings
// and their restore, the camera pass-throughs, and the timed turn that computer-run characters
// use to face a noise or a target. The motor's steps read what these operations set.
#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"

// Holds the switches that decide which way the character faces and how it aims, and forwards a few
// requests to the camera. The aiming setters share playerIsAiming and a temporary swap of the air
// ID. The strafe setters write a pair of look flags and later restore them from stored originals,
// with the full-body view overriding the restore. From these flags the strafe state and the
// camera-facing answer are worked out. A separate task turns the character over several frames by
// overriding its turn amount, and one handle tracks it so that turns do not overlap.
void playerController::setFirstPersonViewActiveState(bool state) {
    firstPersonActive = state;
    currentHeadbobState = headbobState::None;
    if (!state) {
        // The crouch and ground animator values are written again in the new view.
        previousValueCrouching = !crouching;
        if (currentSurfaceBelowPlayer) previousValueOnGroundAnimatorState = false;
    } else if (setHeadbodStatesPaused) {
        // The sprint shake owns the head bob in third person only.
        setHeadbodStatesPaused = false;
        if (playerCamera* camera = playerCameraManager.get())
            camera->setShakeCameraState(false, "");
    }
}

// The camera's own view decides which aiming flag is set, with firstPersonActive as the fallback
// when there is no camera. The other view's flag is cleared, so at most one of the two is on after
// the call.
void playerController::enableOrDisableAiminig(bool state) {
    const playerCamera* camera = playerCameraManager.get();
    const bool inFirstPerson = camera ? camera->isFirstPersonActive() : firstPersonActive;
    if (inFirstPerson) {
        aimingInFirstPerson = state;
        aimingInThirdPerson = false;
        playerIsAiming = state;
        // The air ID swap belongs to third-person aiming, so a swap left from that view is undone
        // here, whether aiming starts or ends.
        if (regularAirboneIDActivePreviously) {
            if (!zeroGravityModeOn && !freeFloatingModeOn) currentAirID = regularAirboneID;
            regularAirboneIDActivePreviously = false;
        }
    } else {
        aimingInThirdPerson = state;
        checkOtherStatesOnAirID(state);
        aimingInFirstPerson = false;
        playerIsAiming = aimingInThirdPerson;
    }
    if (!state) lastTimePlayerUserInput = 0;
}

void playerController::enableOrDisableAimingInFirstPerson(bool state) {
    aimingInFirstPerson = state;
    // The third-person flag is left alone, so switching this one off keeps playerIsAiming true
    // while the other is still set.
    playerIsAiming = state || aimingInThirdPerson;
}

void playerController::enableOrDisableAimingInThirdPerson(bool state) {
    aimingInThirdPerson = state;
    playerIsAiming = state || aimingInFirstPerson;
    checkOtherStatesOnAirID(state);
}

// Swaps regularAirboneID for regularAirID while aiming and puts it back afterwards. The flag
// remembers that a swap was made here, so a repeated start changes nothing and an end without a
// swap leaves the ID alone.
void playerController::checkOtherStatesOnAirID(bool state) {
    if (state) {
        if (!regularAirboneIDActivePreviously && currentAirID == regularAirboneID) {
            currentAirID = regularAirID;
            regularAirboneIDActivePreviously = true;
        }
    } else if (regularAirboneIDActivePreviously) {
        // Floating modes keep their own air ID.
        if (!zeroGravityModeOn && !freeFloatingModeOn) currentAirID = regularAirboneID;
        // Cleared even when a floating mode kept its own ID, so a later call does not restore an
        // outdated swap.
        regularAirboneIDActivePreviously = false;
    }
}

bool playerController::isLookingInCameraDirection() const {
    const bool aiming = aimingInFirstPerson || aimingInThirdPerson;
    // Plain aiming is enough by itself. Aiming through free fire, or while the weapon is kept up
    // after firing, also needs the free-fire look option or locked-camera movement. If this test
    // fails, the general look flag or first person can still give true.
    if (aiming && !ignoreLookInCameraDirectionOnFreeFireActive &&
        ((!usingFreeFireMode && !checkToKeepWeaponAfterAimingWeaponFromShooting) ||
         lookInCameraDirectionOnFreeFire || useRelativeMovementToLockedCamera))
        return true;
    return lookInCameraDirectionActive || firstPersonActive;
}

void playerController::updateStrafeModeActiveState() {
    const bool faces =
        (playerIsAiming && lookInCameraDirectionOnFreeFireActive) || lookInCameraDirectionActive;
    // Facing the camera is required in each case. In the air, strafing drops out when
    // ignoreStrafeStateOnAirEnabled is set, except in the full-body view.
    strafeModeActive =
        faces && (playerOnGround || !ignoreStrafeStateOnAirEnabled || fullBodyAwarenessActive);
}

// The two look flags are set as a pair: always facing the camera would be undone if the look
// applied only while moving.
void playerController::activateStrafeMode() {
    lookOnlyIfMoving = false;
    lookAlwaysInCameraDirection = true;
}

void playerController::deactivateStrafeMode() {
    // The full-body view always faces the camera.
    if (fullBodyAwarenessActive) {
        activateStrafeMode();
        return;
    }
    lookAlwaysInCameraDirection = originalLookAlwaysInCameraDirection;
    lookOnlyIfMoving = originalLookOnlyIfMoving;
}

void playerController::activateOrDeactivateStrafeModeDuringActionSystem(bool state) {
    // In the full-body view, ending an action sets the strafe flags again, in case the action
    // changed them.
    if (state || fullBodyAwarenessActive) {
        activateStrafeMode();
    } else {
        lookAlwaysInCameraDirection = originalLookAlwaysInCameraDirection;
        lookOnlyIfMoving = originalLookOnlyIfMoving;
    }
}

void playerController::activateOrDeactivateStrafeMode(bool state) {
    if (state) {
        // Unlike the action variant, switching off in the full-body view leaves the look flags as
        // they are. The request is still recorded below.
        activateStrafeMode();
    } else if (!fullBodyAwarenessActive) {
        lookAlwaysInCameraDirection = originalLookAlwaysInCameraDirection;
        lookOnlyIfMoving = originalLookOnlyIfMoving;
    }
    strafeModeActivatedExternally = state;
}

void playerController::setOriginalLookAlwaysInCameraDirectionState() {
    lookAlwaysInCameraDirection = fullBodyAwarenessActive || originalLookAlwaysInCameraDirection;
}

void playerController::setOriginalLookOnlyIfMovingState() {
    // The opposite of the setter above: the full-body view forces this flag to false, where it
    // forces the other to true.
    lookOnlyIfMoving = !fullBodyAwarenessActive && originalLookOnlyIfMoving;
}

void playerController::setCheckToKeepWeaponAfterAimingWeaponFromShootingState(bool state) {
    checkToKeepWeaponAfterAimingWeaponFromShooting = state;
    // The time is stamped only on release, so it marks when the weapon stopped being kept up.
    if (!state) lastTimeCheckToKeepWeapon = engine::Time::time();
}

void playerController::setDeactivateRootMotionOnStrafeActiveOnLockedViewState(bool state) {
    deactivateRootMotionOnStrafeActiveOnLockedView = state;
    previousStrafeModeActive = false;
    // Switching on drops root motion at once only if the character is strafing now. Switching off
    // restores the original setting in either case.
    if (!state || strafeModeActive)
        useRootMotionActive = state ? false : originalUseRootMotionActive;
}

// This query and those below accept a missing camera and then answer false, null or a zero vector.
// Callers cannot tell that zero from a real pivot position at the origin.
bool playerController::isPlayerLookingAtTarget() const {
    playerCamera* camera = playerCameraManager.get();
    return camera && camera->isPlayerLookingAtTarget();
}

bool playerController::istargetToLookLocated() const {
    playerCamera* camera = playerCameraManager.get();
    return camera && camera->istargetToLookLocated();
}

Transform* playerController::getCurrentTargetToLook() const {
    playerCamera* camera = playerCameraManager.get();
    return camera ? camera->getCurrentTargetToLook() : nullptr;
}

Vector3 playerController::getOriginalLockedCameraPivotPosition() const {
    playerCamera* camera = playerCameraManager.get();
    return camera ? camera->getOriginalLockedCameraPivotPosition() : Vector3::zero();
}

void playerController::setPivotCameraTransformParentCurrentTransformToFollow() {
    if (playerCamera* camera = playerCameraManager.get())
        camera->setPivotCameraTransformParentCurrentTransformToFollow();
}

void playerController::setPivotCameraTransformOriginalParent() {
    if (playerCamera* camera = playerCameraManager.get())
        camera->setPivotCameraTransformOriginalParent();
}

void playerController::resetPivotCameraTransformLocalRotation() {
    if (playerCamera* camera = playerCameraManager.get())
        camera->resetPivotCameraTransformLocalRotation();
}

void playerController::stopShakeCamera() {
    if (playerCamera* camera = playerCameraManager.get()) camera->stopShakeCamera();
}

void playerController::rotateCharacterTowardDirection(Transform* directionTransform,
                                                      float minRotationAngle,
                                                      float minRotationAmount,
                                                      float maxRotationAmount) {
    // The previous turn is stopped before a new one starts, because two tasks would write
    // different turn amounts in the same frame.
    stopTask(rotateCharacterCoroutine);
    if (!directionTransform) return;
    rotateCharacterCoroutine = startTask(rotateCharacterTowardDirectionTask(
        directionTransform, minRotationAngle, minRotationAmount, maxRotationAmount));
}

// Gives control back after a turn. It is both the outside way to cancel and the last step of the
// task itself, so flags raised at the task's start must be lowered here.
void playerController::stopRotateCharacterTowardDirectionCoroutine() {
    stopTask(rotateCharacterCoroutine);
    applyRootMotionAlwaysActive = false;
    actionActiveWithMovement = false;
    actionActive = false;
    lastTimeActionActive = engine::Time::time();
    setCanMoveState(true);
}

// Measures the remaining angle once per frame and sends a limited turn amount until the angle is
// within minRotationAngle. The character is treated as being in an action meanwhile, with movement
// and input held back.
engine::Task playerController::rotateCharacterTowardDirectionTask(Ref<Transform> directionTransform,
                                                                  float minRotationAngle,
                                                                  float minRotationAmount,
                                                                  float maxRotationAmount) {
    // Movement stops at once, inside the start call.
    applyRootMotionAlwaysActive = actionActiveWithMovement = actionActive = true;
    setCanMoveState(false);
    resetPlayerControllerInput();
    resetOtherInputFields();
    bool targetReached = false;
    while (true) {
        if (targetReached) {
            // The handle still names this task: clearing it first keeps the stop from ending
            // the task from inside itself.
            rotateCharacterCoroutine = {};
            stopRotateCharacterTowardDirectionCoroutine();
            co_return;
        }
        // Looked up again each frame, so a target that no longer exists yields an angle of 0 and
        // the turn ends normally.
        const Transform* direction = directionTransform.get();
        float angle = 0;
        if (direction) {
            const Transform& body = transform();
            // Compares the two forward directions, so the character ends up facing the same way as
            // the target transform, not looking toward its position.
            angle = Vector3::signedAngle(body.forward(), direction->forward(), body.up());
        }
        float turn = 0;
        float value = 0;
        if (std::fabs(angle) > minRotationAngle) {
            // The factor converts degrees to radians. With limits of 0.3 and 1, an angle of 90
            // gives 1.57 and is cut to 1, while -10 gives -0.17 and is raised to -0.3, keeping its
            // sign so the turn does not stall near the end.
            turn = std::clamp(angle * 0.017453292f, -maxRotationAmount, maxRotationAmount);
            if (std::fabs(turn) < minRotationAmount)
                turn = turn < 0 ? -minRotationAmount : minRotationAmount;
            value = turn;
        } else if (minRotationAmount > 0) {
            value = minRotationAmount;
        }
        setOverrideTurnAmount(value, true);
        // The override is released in this frame, and the task finishes on the next pass, after
        // one more frame.
        if (turn == 0) {
            targetReached = true;
            setOverrideTurnAmount(0, false);
        }
        co_await engine::nextFrame();
    }
}

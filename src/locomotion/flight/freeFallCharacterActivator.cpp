/*
 * Watches the character each frame and moves it through three stages: not checking, counting time
 * in the air (checkingFreeFall), and free fall (freeFallActive). update drives the changes, and
 * setFreeFallState performs entry and exit, including the camera, fall damage, turbo and events.
 * Turbo lives inside free fall and is switched off whenever the state ends. The air selector and
 * capsule are put back separately by resetRegularPlayerValues, which the regular exits call before
 * setFreeFallState(false).
 */
#include "src/locomotion/flight/freeFallCharacterActivator.h"

#include <cmath>

#include "engine/core/messageTable.h"
#include "engine/core/time.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"

const engine::MessageTable* freeFallCharacterActivator::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputEnableOrDisableFallTurbo",
                 &freeFallCharacterActivator::inputEnableOrDisableFallTurbo)
            .add("setFreeFallPausedState", &freeFallCharacterActivator::setFreeFallPausedState)
            .add("stopFreeFallStateIfActive",
                 &freeFallCharacterActivator::stopFreeFallStateIfActive)
            .add("disableFreeFallActiveState",
                 &freeFallCharacterActivator::disableFreeFallActiveState);
    return &table;
}

// Uses the absolute vertical speed, so a fast rise passes as well as a fast fall. Without the
// option the test passes even with no motor; with it, a missing motor fails.
bool freeFallCharacterActivator::checkFallSpeed() const {
    if (!useMinFallSpeedToActivateState) return true;
    const playerController* motor = mainPlayerController.get();
    return motor && std::fabs(motor->getVerticalSpeed()) > minFallSpeedToActivateState;
}

bool freeFallCharacterActivator::countBroken(const playerController& motor) const {
    return motor.isPlayerOnGround() || motor.isActionActive() || motor.isGravityPowerActive() ||
           motor.isPlayerOnFFOrZeroGravityModeOn() || motor.isChoosingGravityDirection() ||
           motor.isGravityForcePaused() || motor.isWallRunningActive() ||
           motor.isSwimModeActive() || motor.isSphereModeActive() ||
           motor.isExternalControlBehaviorForAirTypeActive() || motor.isPlayerDriving() ||
           motor.isSlowFallExternallyActive();
}

void freeFallCharacterActivator::update() {
    playerController* motor = mainPlayerController.get();
    if (!checkCharacterFallEnabled || freeFallPaused || !motor) return;
    const float now = engine::Time::time();
    if (!checkingFreeFall) {
        // The count starts only from the regular air animation, so a jump or behaviour with its
        // own air ID does not begin one.
        if (!motor->isPlayerOnGround() && motor->getCurrentAirID() == regularAirID &&
            !motor->isExternalControlBehaviorForAirTypeActive() && !motor->isPlayerDriving()) {
            checkingFreeFall = true;
            lastTimeFalling = now;
        }
        return;
    }
    if (!freeFallActive) {
        // With the default 2 seconds, a count begun at 10.0 can activate on the first frame after
        // 12.0. If the fall is still too slow then, the count stays open and the state starts once
        // the speed is reached.
        if (now > lastTimeFalling + minTimeOnAirToActivateFreeFall && checkFallSpeed()) {
            // The selector may have changed during the count, which countBroken does not look at.
            // Dropping the count makes it start afresh when the regular ID returns.
            if (motor->getCurrentAirID() == regularAirID)
                setFreeFallState(true);
            else
                checkingFreeFall = false;
            return;
        }
        // Reached while the time or the speed is still lacking. A landing at 11.5 closes the
        // count, and the next fall gets its own full waiting time.
        if (countBroken(*motor)) setFreeFallState(false);
        return;
    }
    if (motor->isPlayerOnGround() || motor->isPlayerAiming() ||
        motor->getLastDoubleJumpTime() != lastTimeJump ||
        motor->isExternalControlBehaviorForAirTypeActive() || resetCheckOnFreeFallActive) {
        resetRegularPlayerValues();
        resetCheckOnFreeFallActive = false;
        setFreeFallState(false);
    }
    // The test of freeFallActive is repeated because the block above may just have ended the
    // state; without it the exit would run twice.
    if (freeFallActive && motor->getCurrentAirID() != freeFallID) {
        // Another component changed the air selector.
        resetCheckOnFreeFallActive = false;
        setFreeFallState(false);
    }
}

// Restores the selector and capsule, which setFreeFallState(false) leaves alone. If another
// component has already set a different air ID, it does nothing, so that component's choice is not
// overwritten.
void freeFallCharacterActivator::resetRegularPlayerValues() {
    playerController* motor = mainPlayerController.get();
    if (!motor || motor->getCurrentAirID() != freeFallID) return;
    motor->setCurrentAirIDValue(regularAirID);
    motor->setPlayerCapsuleColliderDirection(1);
    motor->setOriginalPlayerColliderCapsuleScale();
}

void freeFallCharacterActivator::stopFreeFallStateIfActive() {
    if (!freeFallActive) return;
    resetRegularPlayerValues();
    resetCheckOnFreeFallActive = false;
    setFreeFallState(false);
}

void freeFallCharacterActivator::setFreeFallPausedState(bool state) {
    if (!state && freeFallActive) stopFreeFallStateIfActive();
    freeFallPaused = state;
}

// Carries out both entry and exit without testing the current state, so deciding when to switch is
// left to the callers. An exit also serves to close a count that never became a free fall.
void freeFallCharacterActivator::setFreeFallState(bool state) {
    playerController* motor = mainPlayerController.get();
    if (!motor) return;
    playerCamera* camera = mainPlayerCamera.get();
    if (state) {
        freeFallActive = true;
        motor->setCurrentAirIDValue(freeFallID);
        motor->setPlayerCapsuleColliderDirection(2);
        motor->setPlayerColliderCapsuleCenter(capsuleColliderCenter);
        lastTimeJump = motor->getLastDoubleJumpTime();
        if (setNewCameraStateOnFreeFallActive && camera && !motor->isPlayerOnFirstPerson()) {
            // The saved name doubles as the marker that a camera state has to be restored; it
            // stays empty when the camera was not changed.
            previousCameraState = camera->getCurrentStateName();
            camera->setCameraStateOnlyOnThirdPerson(newCameraStateOnFreeFall);
        }
        // With the turbo-only option the exemption is left to setTurboState.
        if (avoidFallDamageOnFreeFall && !avoidFallDamageOnFreeFallOnlyOnTurbo)
            motor->fallDamageCheckOnHealthPaused = true;
    } else {
        if (avoidFallDamageOnFreeFall) motor->fallDamageCheckOnHealthPaused = false;
        // The landing event needs fallTurboActive, so it is decided before turbo is switched off.
        // The raycast or the motor's ground flag is enough to count as a landing; ending the fall
        // in mid-air stays silent.
        if (fallTurboActive) {
            if (useEventOnLandingWithTurbo &&
                (motor->checkIfPlayerOnGroundWithRaycast() || motor->isPlayerOnGround()))
                eventOnLandingWithTurbo.invoke();
            setTurboState(false);
        }
        checkingFreeFall = false;
        freeFallActive = false;
        if (!previousCameraState.empty()) {
            if (camera && !motor->isPlayerOnFirstPerson())
                camera->setCameraStateOnlyOnThirdPerson(previousCameraState);
            // Cleared even if first person kept the state from being applied, so an old name
            // cannot return after a later fall.
            previousCameraState.clear();
        }
        // Lifts the speed limit on each exit, whether or not turbo had set it.
        if (useMaxFallSpeed) {
            motor->useMaxFallSpeedExternallyActive = false;
            motor->customMaxFallSpeedExternally = 0;
        }
    }
    checkEventsOnFreeFallStateChange(state);
}

void freeFallCharacterActivator::setTurboState(bool state) {
    playerController* motor = mainPlayerController.get();
    // Repeated calls with the same state stop here, so the gravity, shake and speed limit are not
    // applied twice.
    if (!motor || state == fallTurboActive) return;
    fallTurboActive = state;
    playerCamera* camera = mainPlayerCamera.get();
    if (state) {
        motor->setCurrentAirSpeedValue(2);
        motor->setGravityMultiplierValue(false, fallTurboMultiplier);
        if (useCameraShake && camera) camera->setShakeCameraState(true, regularCameraShakeName);
    } else {
        motor->setGravityMultiplierValue(true, 0);
        motor->setCurrentAirSpeedValue(1);
        if (useCameraShake && camera) {
            camera->setShakeCameraState(false, "");
            camera->stopShakeCamera();
        }
    }
    // In turbo-only mode the exemption lasts exactly as long as turbo does, within the same fall.
    if (avoidFallDamageOnFreeFall && avoidFallDamageOnFreeFallOnlyOnTurbo)
        motor->fallDamageCheckOnHealthPaused = state;
    if (useMaxFallSpeed) {
        motor->useMaxFallSpeedExternallyActive = state;
        motor->customMaxFallSpeedExternally = state ? maxFallSpeed : 0;
    }
}

void freeFallCharacterActivator::checkEventsOnFreeFallStateChange(bool state) {
    if (useEventsOnFreeFallStateChange)
        (state ? eventOnFreeFallActive : eventOnFreeFallDeactivate).invoke();
}

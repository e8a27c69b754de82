/*
 * Opens, steers and closes a glide. An input made in the air starts a timed task, and when the
 * wait ends with the request still standing, that task opens the mode. While the mode is open,
 * each update either closes it or gives the motor a target velocity. Opening and closing both go
 * through enableOrDisableParagliderMode, which hands over the motor, swaps its gravity and raises
 * the events. That method refuses to act while paragliderModeEnabled is false, so a glide must be
 * closed before that flag is cleared.
 */
#include "src/locomotion/flight/paragliderSystem.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"

namespace {
// Must equal the initial value of previousGravityForce, since it is compared exactly. With a
// different value here, the first opening would not store the motor's gravity and the first
// closing would write the marker into the motor.
constexpr float noneStored = -1000;
}  // namespace

const engine::MessageTable* paragliderSystem::messageTable() const {
    using self = paragliderSystem;
    // Built once, on the first call, on top of the base table, so the names registered there stay
    // reachable.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("enableOrDisableParagliderMode", &self::enableOrDisableParagliderMode)
            .add("inputToggletParagliderActiveState", &self::inputToggletParagliderActiveState)
            .add("inputSetParagliderActiveState", &self::inputSetParagliderActiveState)
            .add("inputOpenParaglider", &self::inputOpenParaglider)
            .add("inputCloseParaglider", &self::inputCloseParaglider)
            .add("setParagliderModePausedState", &self::setParagliderModePausedState)
            .add("setUseLastTimeParagliderPauseActive", &self::setUseLastTimeParagliderPauseActive)
            .add("setParagliderModeEnabledState", &self::setParagliderModeEnabledState);
    return &table;
}

void paragliderSystem::start() {
    originalParagliderModeEnabled = paragliderModeEnabled;
    if (!playerTransform) playerTransform = &transform();
    if (!mainRigidbody) mainRigidbody = sceneObject().getComponent<Rigidbody>();
}

void paragliderSystem::setCurrentPlayerActionSystemCustomActionCategoryID() {
    if (playerController* motor = mainPlayerController.get()) applyActionCategory(*motor);
}

// Answers true whenever the glide is closed, even in mid-air, so it is no general ground test.
// While open it follows the motor, and a missing motor counts as not grounded.
bool paragliderSystem::isCharacterOnGround() {
    const playerController* motor = mainPlayerController.get();
    return !paragliderModeActive || (motor && motor->isPlayerOnGround());
}

void paragliderSystem::setExternalForceActiveState(bool state) {
    if (!paragliderModeEnabled) return;
    // Counts overlapping zones: entering two and leaving one goes 1, 2, 1, and the push stays on.
    // The clamp covers a zone entered while the mode was disabled, because leaving it would give
    // -1 and the next entry would then reach just 0.
    externalForcesCounter += state ? 1 : -1;
    if (externalForcesCounter < 0) externalForcesCounter = 0;
    externalForceActive = externalForcesCounter > 0;
}

void paragliderSystem::updateExternalForceActiveState(Vector3 forceDirection, float forceAmount) {
    if (!paragliderModeEnabled) return;
    // Zones do not add up: the latest caller's direction and amount replace the earlier ones.
    externaForceDirection = forceDirection;
    externalForceAmount = forceAmount;
}

void paragliderSystem::disableExternalControllerState() {
    if (paragliderModeActive) enableOrDisableParagliderMode(false);
}

bool paragliderSystem::characterInTheAir() const {
    const playerController* motor = mainPlayerController.get();
    if (!motor) return false;
    // The last flag is raised by other air modes; freeClimbSystem sets it for the length of a
    // climb, so a climber cannot open the glider.
    return !motor->isPlayerOnGround() && !motor->isPlayerOnFFOrZeroGravityModeOn() &&
           !motor->isWallRunningActive() && !motor->isSwimModeActive() &&
           !motor->isPlayerDriving() && !motor->externalControlBehaviorForAirTypeActive;
}

void paragliderSystem::inputSetParagliderActiveState(bool state) {
    if (!paragliderModeEnabled) return;
    if (characterInTheAir()) {
        if (useLastTimeParagliderPauseActive) {
            // The pause has no timer of its own. The first airborne input after it has run out
            // clears the flag and is then handled normally.
            if (engine::Time::time() <
                lastTimeParagliderPauseActive + useLastTimeParagliderPauseActiveDuration)
                return;
            useLastTimeParagliderPauseActive = false;
        }
        checkingToActivateParaglider = state;
        if (state) {
            // A new press drops the pending wait, so the full delay starts again and two waits
            // never run side by side.
            stopCheckingToActivateParagliderCoroutine();
            checkingToActivateCoroutine = startTask(checkingToActivateTask());
        } else {
            if (paragliderModeActive) enableOrDisableParagliderMode(false);
            stopCheckingToActivateParagliderCoroutine();
        }
        return;
    }
    // Input on the ground just cancels a pending opening. A glide that is already open is closed
    // by updateControllerBehavior when the motor reports ground.
    if (checkingToActivateParaglider) {
        stopCheckingToActivateParagliderCoroutine();
        checkingToActivateParaglider = false;
    }
}

engine::Task paragliderSystem::checkingToActivateTask() {
    co_await engine::waitForSeconds(minWaitTimeToActivateParaglider);
    // The request may have been withdrawn during the wait. It is cleared even if the opening is
    // refused, so the next toggle starts a new wait.
    if (checkingToActivateParaglider) {
        enableOrDisableParagliderMode(true);
        checkingToActivateParaglider = false;
    }
}

// There are three cases: an open glide closes, a pending opening is cancelled, and otherwise a new
// wait begins.
void paragliderSystem::inputToggletParagliderActiveState() {
    if (paragliderModeActive)
        enableOrDisableParagliderMode(false);
    else
        inputSetParagliderActiveState(!checkingToActivateParaglider);
}

void paragliderSystem::stopCheckingToActivateParagliderCoroutine() {
    stopTask(checkingToActivateCoroutine);
}

void paragliderSystem::enableOrDisableParagliderMode(bool state) {
    if (showDebugPrint) Debug::log(std::string("paraglider ") + (state ? "True" : "False"));
    playerController* motor = mainPlayerController.get();
    if (!motor || !paragliderModeEnabled || motor->isUseExternalControllerBehaviorPaused()) return;
    // A pause blocks opening but not closing. A repeated state is ignored, so the events and the
    // gravity swap happen once per real change.
    if ((state && paragliderModePaused) || state == paragliderModeActive) return;
    // Asked before anything is modified, so a refusal leaves the mode fully closed.
    if (state && !displaceCurrentBehavior(*motor)) return;

    paragliderModeActive = state;
    if (showDebugPrint) Debug::log("setting state");
    setBehaviorCurrentlyActiveState(state);
    setCurrentPlayerActionSystemCustomActionCategoryID();
    if (state) {
        handOverMotor(*motor, true);
        motor->setCurrentAirIDValue(paragliderID);
    } else {
        externalControllerBehavior* current = motor->getCurrentExternalControllerBehavior();
        // Another mode that has already taken over keeps its air selector and fall time.
        if (!current || current == this) {
            handOverMotor(*motor, false);
            motor->setLastTimeFalling();
            motor->setCurrentAirIDValue(regularAirID);
        }
    }
    if (state)
        eventOnStateEnabled.invoke();
    else
        eventOnStateDisabled.invoke();

    // Gravity is stored just when nothing is stored yet, so the mode's own values can't be saved
    // as the motor's. A value is replaced when the motor's is the greater one: with the default
    // multiplier 0, a motor at 1 is given 0 and one at 0 is left alone.
    if (state && previousGravityForce == noneStored) {
        previousGravityForce = motor->getGravityForce();
        previousGravityMultiplier = motor->getGravityMultiplier();
        if (motor->getGravityMultiplier() > gravityMultiplier)
            motor->setGravityMultiplierValue(false, gravityMultiplier);
        if (motor->getGravityForce() > gravityForce)
            motor->setGravityForceValue(false, gravityForce);
    } else if (!state && previousGravityForce != noneStored) {
        motor->setGravityForceValue(false, previousGravityForce);
        motor->setGravityMultiplierValue(false, previousGravityMultiplier);
        // Clearing the marker lets the next opening store fresh values.
        previousGravityForce = previousGravityMultiplier = noneStored;
    }

    if (playerCamera* camera = mainPlayerCamera.get()) camera->stopShakeCamera();
    motor->resetOtherInputFields();
    // After the reset, which clears the slow-fall flag with the other jump fields: set before it,
    // the motor never saw a slow fall while gliding.
    motor->setSlowFallExternallyActiveState(paragliderModeActive);
    motor->disableExternalForceOnAirActive();
    // Closing in mid-air leaves the character falling; closing with ground under it forces the
    // landing.
    if (!state && (motor->checkIfPlayerOnGroundWithRaycast() || motor->isPlayerOnGround()))
        landAtOnce(*motor);
    // Stamped on opening as well as closing; the delay of the extra lift counts from the opening
    // stamp.
    lastTimeParagliderActive = engine::Time::time();
}

void paragliderSystem::landAtOnce(playerController& motor) {
    motor.setCheckOnGroungPausedState(false);
    // The ground state goes to false and then to true further down, so the final call is a change
    // whatever the motor held before. Keep the order.
    motor.setPlayerOnGroundState(false);
    motor.setPlayerOnGroundAnimatorStateOnOverrideOnGroundWithTime(true);
    motor.disableOverrideOnGroundAnimatorValue();
    motor.setPauseResetAnimatorStateFOrGroundAnimatorState(true);
    motor.setJumpAnimatorIDValue(-9);
    motor.setPlayerOnGroundState(true);
    motor.setOnGroundAnimatorIDValueWithoutCheck(true);
}

void paragliderSystem::updateControllerBehavior() {
    playerController* motor = mainPlayerController.get();
    if (!paragliderModeActive || !motor) return;
    const bool common = motor->isPlayerOnGround() || motor->isSwimModeActive() ||
                        motor->isWallRunningActive() ||
                        motor->externalControlBehaviorForAirTypeActive;
    const bool aimingInThirdPerson = !motor->isPlayerOnFirstPerson() && motor->isPlayerAiming();
    if (common || aimingInThirdPerson) {
        // Returns right after closing, so no target velocity reaches a motor that has been given
        // back.
        enableOrDisableParagliderMode(false);
        return;
    }
    // Time spent gliding never counts as falling.
    motor->setLastTimeFalling();
    const Vector3 up = playerTransform ? playerTransform->up() : transform().up();
    const Rigidbody* body = mainRigidbody.get();
    const Vector3 velocity = body ? body->velocity() : Vector3::zero();
    // The current speed along up is kept and the input replaces the rest. With full input at air
    // speed 25 and a fall of 3, the target is 25 along the input and 3 down; an extra lift of 5
    // turns that into 2 up.
    Vector3 target = motor->getMoveInputDirection() * airSpeed + up * Vector3::dot(velocity, up);
    // Without the removal option the lift lasts for the whole glide. With a delay of 2, a glide
    // opened at second 10 is lifted until second 12.
    if (addExtraUpForce &&
        !(removeExtraUpForceAfterDelay &&
          engine::Time::time() > lastTimeParagliderActive + delayToRemoveExtraUpForce))
        target = target + up * extraUpForceAmount;
    if (externalForceActive) target = target + externaForceDirection * externalForceAmount;
    motor->setExternalForceOnAir(target, airControl);
}

void paragliderSystem::setParagliderModePausedState(bool state) {
    // Ending the pause does not reopen the glide. A wait already running goes on, but its opening
    // is refused if the pause still holds.
    if (state && paragliderModeActive) enableOrDisableParagliderMode(false);
    paragliderModePaused = state;
}

void paragliderSystem::setUseLastTimeParagliderPauseActive(float newDuration) {
    useLastTimeParagliderPauseActive = true;
    lastTimeParagliderPauseActive = engine::Time::time();
    useLastTimeParagliderPauseActiveDuration = newDuration;
}

void paragliderSystem::setParagliderModeEnabledState(bool state) {
    // Closes first, because enableOrDisableParagliderMode does nothing once the enabled flag is
    // false.
    if (paragliderModeActive) enableOrDisableParagliderMode(false);
    paragliderModeEnabled = state;
}

void paragliderSystem::setOriginalParagliderModeEnabledState(bool state) {
    if (paragliderModeActive) enableOrDisableParagliderMode(false);
    originalParagliderModeEnabled = state;
}

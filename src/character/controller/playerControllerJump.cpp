// Jumps of playerController: routing a jump request, the take-off, the delayed ground jump,
// forced jumps, the slow fall and the air dash.
#include "engine/core/debug.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/controller/playerMotorMath.h"
#include "src/character/states/customCharacterControllerBase.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/locomotion/modes/externalControllerBehavior.h"

using namespace playerMotorMath;

// Turns jump and dash requests into flags, velocities and impulses on the character's body. Input
// handlers check that the player may act, then pass the request on. setJumpActive offers it first
// to wall running or an active external behaviour, and otherwise records it in jumpInput or
// doubleJump. Platforms and vehicle ejection raise jumpInput directly, skipping that routing.
// activateJumpInput performs the take-off, and startDelayedJump postpones one through a coroutine.
// The air dash is separate: it pushes the body at once, subject to its own timers and limit.
void playerController::inputJump() {
    if (playerActionsInputEnabled && inputCanBeUsed && enabled() && canJumpActive &&
        !jumpInputPaused)
        setJumpActive(false);
}

void playerController::setJumpActive(bool activateJumpOnAir) {
    const float now = engine::Time::time();
    // Wall running and other locomotion behaviours take the jump themselves.
    if (wallRunningActive) {
        // Wall running consumes the request even when wallRunningEnabled is off or no behaviour is
        // set, so no regular jump can start from here.
        if (wallRunningEnabled)
            if (externalControllerBehavior* behaviour = wallRunningExternalControllerBehavior.get())
                behaviour->setJumpActiveForExternalForce();
        return;
    }
    if (externalControllBehaviorActive) {
        externalControllerBehavior* behaviour = currentExternalControllerBehavior.get();
        // Unlike wall running, a behaviour that takes no jumps or is not currently active lets the
        // request fall through to the regular jump.
        if (behaviour && behaviour->externalControllerJumpEnabled &&
            behaviour->isBehaviorCurrentlyActive()) {
            behaviour->setJumpActiveForExternalForce();
            return;
        }
    }
    if (!enabledRegularJump) return;
    jumpInput = true;
    jumpActivatedByInput = true;
    // An air jump or a ladder jump must not also count as a ground jump, so from here on only
    // doubleJump can carry the request.
    if (activateJumpOnAir || ladderFound) jumpInput = false;
    // A ladder waives both enabledDoubleJump and the jump count, but not the delay. With a last
    // jump at 10.0 s and a delay of 0.2 s, a press at 10.1 s is ignored and one at 10.3 s counts.
    // With a maximum of 2, jumpsAmount may be 0 or 1.
    if (!playerOnGround && !gravityPowerActive && (ladderFound || enabledDoubleJump) &&
        !zeroGravityModeOn && !freeFloatingModeOn && now > lastJumpTime + readyToDoubleJumpTime &&
        (jumpsAmount < maxNumberJumpsInAir || ladderFound))
        doubleJump = true;
    if (activateJumpOnAir) doubleJump = true;
    // This comes after both places that set doubleJump, so a pending delayed ground jump overrides
    // even a forced air jump.
    if (waitingToActivateJumpInputWithDelay) {
        doubleJump = false;
        Debug::log("cancel jump on air");
    }
    if (addJumpForceWhileButtonPressed && (playerOnGround || useJumpForceOnAirJumpEnabled)) {
        lastTimeJumpButtonHoldActive = now;
        jumpButtonHoldActive = true;
    }
}

void playerController::inputReleaseJumpButton() {
    if (playerActionsInputEnabled && inputCanBeUsed && enabled() && canJumpActive)
        releaseJumpButton();
}

void playerController::releaseJumpButton() {
    if (addJumpForceWhileButtonPressed) jumpButtonHoldActive = false;
}

// Clears the ground request and its external marker; a doubleJump already recorded stays set.
void playerController::removeJumpInputState() {
    jumpInput = false;
    lastJumpActivatedExternally = false;
}

void playerController::activateJumpInput() {
    // Once the delay has run out, the take-off still needs ground: a character that has left it in
    // the meantime does not jump.
    if (activateJumpInputInProcess && !playerOnGround) return;
    customCharacterControllerBase* custom =
        customCharacterControllerActive ? currentCustomCharacterControllerBase.get() : nullptr;
    if (custom)
        custom->activateJumpAnimatorState();
    else
        writeFloatOnChange(jumpAnimatorID, 0, lastJumpAnimatorIDValue);
    playerOnGround = false;
    if (keepLastMovementInputOnJump) lastMoveInputOnJump = currentMoveInput;
    const bool animatorDriven = usingAnimator && !useFirstPersonPhysicsInThirdPersonActive;
    const Vector3 up = transform().up();
    // Replaces the velocity instead of adding to it. With up (0,1,0), input (0,0,1), an air speed
    // of 6 and a jump power of 12, the result is (0,12,6).
    currentVelocity =
        currentMoveInput * (animatorDriven ? airSpeed : noAnimatorAirSpeed) + up * jumpPower;
    // One-shot boost prepared by ejectPlayerFromVehicle. Clearing the flag here keeps it out of
    // the next jump.
    if (extraForceOnJumpActive) {
        currentVelocity = currentVelocity + up * extraForceOnJumpAmount;
        extraForceOnJumpActive = false;
    }
    jump = true;
    lastJumpTime = engine::Time::time();
    if (playerWeaponsManager* weapons = weaponsManager.get())
        weapons->setWeaponsJumpStartPositionState(true);
    // A crouched jump stands the capsule up; the crouch flag itself clears at once in first
    // person and on landing in third person.
    disableCrouchState = false;
    const bool firstPerson = !isThirdPersonView();
    const bool getUp =
        firstPerson ? getUpIfJumpOnCrouchInFirstPerson : getUpIfJumpOnCrouchInThirdPerson;
    if (getUp) {
        disableCrouchState = true;
        if (crouching) {
            setCrouchComponentsState(false);
            // With the flag cleared, the stopCrouchOnJumpEnabled branch below is skipped, so the
            // crouch is not ended twice.
            if (firstPerson) crouching = false;
        }
    }
    if (useEventOnJump) eventOnJump.invoke();
    if (useEventOnGroundJump) eventOnGroundJump.invoke();
    if (stopCrouchOnJumpEnabled && crouching && playerCanGetUpFromCrouch()) {
        stopCrouchFromAutoJumpActive = true;
        // Standing up from a crouch with a weapon: the hands go back on the weapon.
        if (!firstPerson && weaponsManagerLocated && !fullBodyAwarenessActive)
            if (playerWeaponsManager* weapons = weaponsManager.get();
                weapons &&
                (weapons->isIgnoreCrouchWhileWeaponActive() || !weapons->isAimingWeapons()))
                weapons->enableOrDisableIKOnHands(true);
        setCrouchComponentsState(false);
        if (crouchSlidingEnabled && running && firstPerson) stopCrouchSliding();
    }
    // Without the animator the physics step writes no velocity on the ground: the take-off is
    // written here so that it is not lost.
    if (!animatorDriven)
        if (Rigidbody* body = mainRigidbody.get()) body->setVelocity(currentVelocity);
}

void playerController::startDelayedJump() {
    // A repeated request restarts the wait, so two delayed jumps never run side by side.
    stopTask(jumpDelayTask);
    waitingToActivateJumpInputWithDelay = true;
    if (useEventOnDelayOnGroundJump) eventOnDelayOnGroundJump.invoke();
    jumpDelayTask = startTask(activateJumpInputCoroutine());
}

engine::Task playerController::activateJumpInputCoroutine() {
    co_await engine::waitForSeconds(delayOnGroundJump);
    // The next ground step takes off.
    activateJumpInputInProcess = true;
    waitingToActivateJumpInputWithDelay = false;
}

void playerController::enableOrDisableUseDelayOnGroundJumpState(bool state, float delayAmount) {
    useDelayOnGroundJump = state;
    delayOnGroundJump = delayAmount;
}

// Keeps halfJumpPower in step (12 gives 6). Change the power through here, since writing jumpPower
// alone would leave the half value stale.
void playerController::setJumpPower(float newValue) {
    jumpPower = newValue;
    halfJumpPower = jumpPower * 0.5f;
}

void playerController::setOriginalJumpPower() {
    setJumpPower(originalJumpPower);
}

void playerController::setPlayerControllerMovementValues(float moveSpeedMultiplierValue,
                                                         float animSpeedMultiplierValue,
                                                         float jumpPowerValue, float airSpeedValue,
                                                         float airControlValue) {
    moveSpeedMultiplier = moveSpeedMultiplierValue;
    animSpeedMultiplier = animSpeedMultiplierValue;
    setJumpPower(jumpPowerValue);
    airSpeed = airSpeedValue;
    // One value feeds both air speeds, with and without the animator; the reset below gives each
    // its own original back.
    noAnimatorAirSpeed = airSpeedValue;
    airControl = airControlValue;
}

void playerController::resetPlayerControllerMovementValues() {
    moveSpeedMultiplier = originalMoveSpeedMultiplier;
    animSpeedMultiplier = originalAnimationSpeed;
    setJumpPower(originalJumpPower);
    airSpeed = originalAirSpeed;
    noAnimatorAirSpeed = originalNoAnimatorAirSpeed;
    airControl = originalAirControl;
}

// Called by a key-button jump platform while the character stands on it: the platform's power
// holds until it is released again.
void playerController::useJumpPlatformWithKeyButton(bool state, float newJumpPower) {
    // Release returns to originalJumpPower, not to a power set by other code before the platform
    // was used.
    setJumpPower(state ? newJumpPower : originalJumpPower);
}

void playerController::useJumpPlatform(Vector3 direction, engine::ForceMode forceMode) {
    jumpInput = true;
    lastJumpActivatedExternally = true;
    Rigidbody* body = mainRigidbody.get();
    if (!body) return;
    // Clearing the old velocity makes the launch independent of how the character arrived: falling
    // at 9 and launched upward at 15, it leaves at 15 instead of 6. Other force modes add to the
    // motion it already has.
    if (forceMode == engine::ForceMode::VelocityChange) {
        body->setVelocity(Vector3::zero());
        currentVelocity = Vector3::zero();
    }
    body->addForce(direction, forceMode);
}

// Only arms the jump; the force is added along the character's up axis when activateJumpInput
// runs.
void playerController::ejectPlayerFromVehicle(float force) {
    extraForceOnJumpAmount = force;
    extraForceOnJumpActive = true;
    jumpInput = true;
    lastJumpActivatedExternally = true;
}

void playerController::inputStartSlowDownFall() {
    if (!(playerActionsInputEnabled && inputCanBeUsed && enabled() && holdJumpSlowDownFallEnabled))
        return;
    if (engine::Time::time() <= waitTimeToSlowDown) return;
    gravityMultiplier = slowDownGravityMultiplier;
    if (!slowingFall) slowingFallInput = true;
}

void playerController::inputStopSlowDownFall() {
    if (!(playerActionsInputEnabled && inputCanBeUsed && enabled() && holdJumpSlowDownFallEnabled))
        return;
    // Restores currentGravityMultiplier, which the slow fall leaves untouched while it overrides
    // gravityMultiplier.
    gravityMultiplier = currentGravityMultiplier;
}

void playerController::inputAirDash() {
    if (playerActionsInputEnabled && inputCanBeUsed && enabled() && airDashEnabled &&
        !gravityPowerActive && !playerOnGround && !usingAbilityActive && canMove)
        doAirDash();
}

// Direct callers bypass the input checks, including the one for being in the air; only the
// conditions below hold for them.
void playerController::doAirDash() {
    const float now = engine::Time::time();
    Rigidbody* body = mainRigidbody.get();
    if (!body || characterRotatingToSurface || ignoreExternalActionsActiveState || !airDashEnabled)
        return;
    if (useDashLimit && currentNumberOfDash >= dashLimit) return;
    // Both waits must be over. With a last dash at 10.0 s and a cooldown of 0.5 s, and
    // lastTimeFalling at 10.4 s with a minimum of 0.2 s, the dash is possible only after 10.6 s.
    if (!(now > lastTimeDash + airDashColdDown && now > lastTimeFalling + minTimeOnAirToUseAirDash))
        return;
    Vector3 direction = transform().forward();
    // Input shorter than 0.1 (0.01 squared) is too weak to give a direction. Longer input is not
    // normalised, so half input gives half the dash.
    if (!isZero(currentMoveInput) && currentMoveInput.sqrMagnitude() >= 0.01f)
        direction = currentMoveInput;
    else if (firstPersonActive && playerCameraTransform)
        direction = playerCameraTransform->forward();
    if (resetGravityForceOnDash) body->setVelocity(Vector3::zero());
    // Multiplying by mass cancels the impulse's division by it: at mass 80 and force 20, the
    // impulse of 1600 still changes the speed by 20.
    body->addForce(direction * body->mass() * airDashForce, engine::ForceMode::Impulse);
    lastTimeDash = now;
    if (pauseGravityForce) {
        gravityForcePaused = true;
        unPauseGravityForceActive = true;
        lastTimeGravityForcePaused = now;
    }
    // Counted only once the dash has really happened, so refused attempts cost nothing. With a
    // limit of 2, counts 0 and 1 pass.
    if (useDashLimit) currentNumberOfDash++;
    // The view widens for the dash and eases back to its own field of view.
    if (changeCameraFovOnDash)
        if (playerCamera* camera = playerCameraManager.get())
            camera->setMainCameraFovStartAndEnd(cameraFovOnDash, camera->getOriginalCameraFov(),
                                                cameraFovOnDashSpeed);
    if (useEventsOnAirDash) {
        if (firstPersonActive)
            eventOnAirDashFirstPerson.invoke();
        else
            eventOnAirDashThirdPerson.invoke();
    }
}

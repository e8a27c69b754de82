// The animator parameters that playerController writes each physics step: blend values every
// step with damping, flags and modes only when they change, and the animation speed.
#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/character/controller/playerMotorMath.h"
#include "src/character/states/customCharacterControllerBase.h"
#include "src/core/utils/QRN_Utils.h"

using namespace playerMotorMath;

// Turns the motor's state into animator parameters. The parameter names are hashed into IDs first,
// because the writers address the animator by ID and the IDs are 0 until then. updateAnimator
// drives a step: it settles root motion, then either hands the amounts to a custom body and stops,
// or runs the writers in a fixed order. That order matters, since the turn writer settles the
// strafe and tank modes that later writers read. Blend values go out damped, while flags and held
// values pass through caches of the last written value. The small update and trigger methods at
// the edges write straight to the animator, outside that sequence.
void playerController::initilizeAnimatorIDValues() {
    auto h = [](const std::string& name) { return Animator::stringToHash(name); };
    forwardAnimatorID = h(forwardAnimatorName);
    turnAnimatorID = h(turnAnimatorName);
    horizontalAnimatorID = h(horizontalAnimatorName);
    verticalAnimatorID = h(verticalAnimatorName);
    horizontalStrafeAnimatorID = h(horizontalStrafeAnimatorName);
    verticalStrafeAnimatorID = h(verticalStrafeAnimatorName);
    onGroundAnimatorID = h(onGroundAnimatorName);
    crouchAnimatorID = h(crouchAnimatorName);
    movingAnimatorID = h(movingAnimatorName);
    jumpAnimatorID = h(jumpAnimatorName);
    jumpLegAnimatorID = h(jumpLegAnimatorName);
    strafeModeActiveAnimatorID = h(strafeModeActiveAnimatorName);
    movementInputActiveAnimatorID = h(movementInputActiveAnimatorName);
    movementRelativeToCameraAnimatorID = h(movementRelativeToCameraAnimatorName);
    movementIDAnimatorID = h(movementIDAnimatorName);
    playerModeIDAnimatorID = h(playerModeIDAnimatorName);
    movementSpeedAnimatorID = h(movementSpeedAnimatorName);
    lastTimeInputPressedAnimatorID = h(lastTimeInputPressedAnimatorName);
    carryingWeaponAnimatorID = h(carryingWeaponAnimatorName);
    aimingModeActiveAnimatorID = h(aimingModeActiveAnimatorName);
    playerStatusIDAnimatorID = h(playerStatusIDAnimatorName);
    idleIDAnimatorID = h(idleIDAnimatorName);
    strafeIDAnimatorID = h(strafeIDAnimatorName);
    crouchIDAnimatorID = h(crouchIDAnimatorName);
    airIDAnimatorID = h(airIDAnimatorName);
    airSpeedAnimatorID = h(airSpeedAnimatorName);
    quickTurnRightDirectionID = h(quickTurnRightDirectionName);
    quickTurnLeftDirectionID = h(quickTurnLeftDirectionName);
    quickTurnDirectionIDSpeedID = h(quickTurnDirectionIDSpeedName);
    shieldActiveAnimatorID = h(shieldActiveAnimatorName);
    inputAmountID = h(inputAmountName);
    useStrafeLandingID = h(useStrafeLandingName);
    weaponIDAnimatorID = h(weaponIDAnimatorName);
    rightArmdIDAnimatorID = h(rightArmdIDAnimatorName);
    leftArmIDAnimatorID = h(leftArmIDAnimatorName);
    timeOnAirAnimatorID = h(timeOnAirAnimatorName);
}

// Damping moves the parameter part of the way to the value on each call, so a caller has to repeat
// the call every step until it arrives. The elapsed time is the physics step's, which ties this to
// the fixed update.
void playerController::writeFloat(int id, float value, float damp) {
    if (Animator* a = animator.get()) a->setFloat(id, value, damp, currentFixedUpdateDeltaTime);
}

// Writes undamped, so the parameter jumps to the value. The cache is compared exactly and is
// updated even with no animator present. Use one cache per parameter, and keep it current wherever
// the same parameter is also written by writeFloat, or a needed write is skipped.
void playerController::writeFloatOnChange(int id, float value, float& cache) {
    if (value == cache) return;
    cache = value;
    if (Animator* a = animator.get()) a->setFloat(id, value);
}

// The time since the lastTimeOnAirAnimator stamp: a stamp of 8.0 read at 9.5 gives 1.5. A stamp
// that lies ahead of the clock gives 0 instead of a negative time.
void playerController::setTimeOnAirAnimatorIDValue() {
    if (Animator* a = animator.get())
        a->setFloat(timeOnAirAnimatorID,
                    std::max(0.0f, engine::Time::time() - lastTimeOnAirAnimator));
}

void playerController::setAnimatorTrigger(int triggerID) {
    if (Animator* a = animator.get()) a->setTrigger(triggerID);
}

void playerController::resetAnimatorTrigger(int triggerID) {
    if (Animator* a = animator.get()) a->resetTrigger(triggerID);
}

// Hashes the name on each call; a caller that fires a trigger often can keep the hash and use the
// ID overload.
void playerController::setAnimatorTrigger(const std::string& triggerName) {
    setAnimatorTrigger(Animator::stringToHash(triggerName));
}

void playerController::resetAnimatorTrigger(const std::string& triggerName) {
    resetAnimatorTrigger(Animator::stringToHash(triggerName));
}

// Starts the override or, if one is running, restarts its time from now. The value shown meanwhile
// is not set here: writeOnGroundValue takes it from playerOnGroundAnimatorStateOnOverrideOnGround.
void playerController::overrideOnGroundAnimatorValue(float newOverrideOnGroundDuration) {
    overrideOnGroundDuration = newOverrideOnGroundDuration;
    overrideOnGroundAnimatorValueActive = true;
    lastTimeOverrideOnGroundAnimator = engine::Time::time();
}

// Needs this step's input, amounts and ground state to be settled beforehand, as it reads them
// from the members and changes some of them. Without an animator it returns before touching
// anything.
void playerController::updateAnimator() {
    Animator* a = animator.get();
    if (!a) return;
    const float now = engine::Time::time();
    // The first write puts every flag on the animator, whatever its cache holds.
    const bool firstWrite = !animatorBoolsWritten;
    animatorBoolsWritten = true;

    // Runs ahead of the custom body check, so root motion is switched for custom bodies too.
    applyRootMotionSwitch();
    // Sprint doubles the forward amount.
    if (running && sprintEnabled && sprintCanBeUsed) forwardAmount *= 2;
    // The doubling above changes the member itself, so a custom body, the Forward write and the
    // jump leg all see it: an amount of 0.5 reaches each of them as 1.
    if (handAmountsToCustomBody()) return;

    const bool locked2_5d =
        lockedCameraActive && lockedPlayerMovement == lockedPlayerMovementMode::world2_5d;
    writeForwardValue(now, locked2_5d);
    // Has to come before the flags and mode IDs. It may clear strafeModeActive and it sets
    // tankModeActive, and both are written further down in the same step.
    writeTurnValue(now);
    writeIdleOnStrafe(now, firstWrite);
    writeOnGroundValue(*a, now);
    const bool scrollMode = writeMovementFlags(*a, locked2_5d, firstWrite);
    writeMovementAndModeIDs(scrollMode);
    writeBoolOnChange(carryingWeaponAnimatorID, weaponsManager && playerUsingWeapons,
                      previousValueCarryingWeaponAnimatorState, firstWrite);
    writeMoveBlendValues(locked2_5d);
    // Movement Speed (it also slows the no-root speed with the turn).
    currentMovementSpeed =
        (strafeModeActive && running) ? defaultStrafeRunSpeed : defaultStrafeWalkSpeed;
    writeFloat(movementSpeedAnimatorID, currentMovementSpeed, strafeLerpSpeed);
    writeJumpValue(*a);
    // Forward and Turn held at 0 with a jetpack, in flight or while paused.
    if (usingJetpack || flyModeActive || turnAndForwardAnimatorValuesPaused) {
        // Comes after writeForwardValue and writeTurnValue to overrule them. Those leave their
        // target in the cache, so a target of 0.8 differs from 0 and is replaced at once by an
        // undamped 0, while a target of 0 is left to its damped write.
        writeFloatOnChange(forwardAnimatorID, 0, lastForwardAnimatorIDValue);
        writeFloatOnChange(turnAnimatorID, 0, lastTurnAnimatorIDValue);
    }
    writeJumpLegValue(*a);
    writeAimingModeValue(firstWrite);
    updateAnimatorSpeed();
    writeIDValues();
    writeUseStrafeLandingValue(*a);
}

// The force argument covers the first step, when the cache holds its start value and not what the
// animator has. Without it, a flag that starts out equal to its cache would not be written until
// it changed.
void playerController::writeBoolOnChange(int id, bool value, bool& cache, bool force) {
    if (!force && value == cache) return;
    cache = value;
    if (Animator* a = animator.get()) a->setBool(id, value);
}

// The cases are tried by precedence. Full body awareness without root motion wins even over the
// always-active setting; failing both, root motion needs its own switch and ground contact, so it
// is off in the air.
void playerController::applyRootMotionSwitch() {
    if (fullBodyAwarenessActive && !useRootMotionOnFullBodyAwareness)
        setApplyRootMotionState(false);
    else if (applyRootMotionAlwaysActive)
        setApplyRootMotionState(true);
    else
        setApplyRootMotionState(useRootMotionActive && playerOnGround);
}

// Returns true when the custom body has taken over, which makes updateAnimator skip its remaining
// writers. If the mode is on but the reference is empty, it returns false and the standard
// parameters are written.
bool playerController::handAmountsToCustomBody() {
    // A custom body takes the amounts it asks for and writes its own parameters.
    if (!customCharacterControllerActive) return false;
    customCharacterControllerBase* custom = currentCustomCharacterControllerBase.get();
    if (!custom) return false;
    if (custom->updateForwardAmountInputValueFromPlayerController)
        custom->updateForwardAmountInputValue(forwardAmount);
    if (custom->updateTurnAmountInputValueFromPlayerController)
        custom->updateTurnAmountInputValue(turnAmount);
    if (custom->updateUsingInputValueFromPlayerController)
        custom->updatePlayerUsingInputValue(playerUsingInput);
    // Called here because the early return in updateAnimator skips its own call. The amounts and
    // the speed are in place before the custom body writes its parameters.
    updateAnimatorSpeed();
    custom->updateCharacterControllerAnimator();
    return true;
}

// Three cases let the amount through: not aiming, a locked 2.5D view, or aiming without facing the
// camera while in free fire or keeping the weapon up. The last one has a 0.2 second tail: with a
// stamp of 10.0 the amount still passes at 10.15, and at 10.25 Forward drops to 0 unless another
// condition holds.
void playerController::writeForwardValue(float now, bool locked2_5d) {
    // Aiming while facing the camera holds Forward at 0.
    if (!playerIsAiming || locked2_5d ||
        (!lookInCameraDirectionActive &&
         (usingFreeFireMode || checkToKeepWeaponAfterAimingWeaponFromShooting ||
          now < lastTimeCheckToKeepWeapon + 0.2f))) {
        writeFloat(forwardAnimatorID, forwardAmount, animatorForwardInputLerpSpeed);
        // The cache takes the target, not the damped value the animator has reached, so a later
        // switch to the held 0 sees a difference whenever the target was not 0.
        lastForwardAnimatorIDValue = forwardAmount;
    } else {
        writeFloatOnChange(forwardAnimatorID, 0, lastForwardAnimatorIDValue);
    }
}

void playerController::writeTurnValue(float now) {
    if (useTankControls && lockedCameraActive) {
        // Tank controls turn the character only while aiming.
        if (playerIsAiming) {
            // Movement input while aiming cancels the turn. The override is applied after this, so
            // it wins over the input, and the clamp comes last, so an override of 1.5 is written
            // as 1.
            if (horizontalInput != 0 || verticalInput != 0) turnAmount = 0;
            if (overrideTurnAmountActive) turnAmount = overrideTurnAmount;
            turnAmount = std::clamp(turnAmount, -1.0f, 1.0f);
            writeFloat(turnAnimatorID, turnAmount, animatorTurnInputLerpSpeed);
            lastTurnAnimatorIDValue = turnAmount;
            if (playerCanMoveOnAimInTankMode) tankModeActive = false;
        } else {
            writeFloatOnChange(turnAnimatorID, 0, lastTurnAnimatorIDValue);
            // Outside aiming the mode follows tankModeCurrentlyEnabled again. While aiming it is
            // cleared if the character may move, and otherwise keeps the value it had.
            tankModeActive = tankModeCurrentlyEnabled;
        }
        return;
    }
    // A one-shot request: it clears itself, leaves strafe mode and drops the hold on the turn, so
    // this step's turnAmount is not zeroed by held input.
    if (ignoreStrafeModeInputCheckActive) {
        lastTimePlayerUserInput = 0;
        ignoreStrafeModeInputCheckActive = false;
        strafeModeActive = false;
    } else if (strafeModeActive) {
        if (lookAlwaysInCameraDirection && lookOnlyIfMoving && !playerIsAiming &&
            playerUsingInput) {
            turnAmount = 0;
            // The stamp serves as a flag; the test below asks whether it is above 0, not how old
            // it is. It outlives strafe mode, so a character that stops strafing with the input
            // still held does not start turning until the input is released.
            lastTimePlayerUserInput = now;
        }
    }
    // After input while strafing, the turn stays at 0 until the input stops.
    if (lastTimePlayerUserInput > 0) {
        if (horizontalInput != 0 || verticalInput != 0)
            turnAmount = 0;
        else
            lastTimePlayerUserInput = 0;
    }
    if (overrideTurnAmountActive) turnAmount = overrideTurnAmount;
    // turnAmountClampValue must not be negative, because std::clamp requires a lower bound no
    // greater than the upper one. The override is limited here as well.
    turnAmount = std::clamp(turnAmount, -turnAmountClampValue, turnAmountClampValue);
    writeFloat(turnAnimatorID, turnAmount, animatorTurnInputLerpSpeed);
    lastTurnAnimatorIDValue = turnAmount;
    // Reached when tank controls or the locked camera are off, so the mode ID falls back from tank
    // in this same step.
    tankModeActive = false;
}

// The flag turns true once input has been absent for long enough. With the start value of 0.5,
// input last seen at 4.0 gives false at 4.4 and true at 4.6. An obstacle or tank controls make it
// true at once, even with input held.
void playerController::writeIdleOnStrafe(float now, bool firstWrite) {
    if (horizontalInput != 0 || verticalInput != 0) lastTimeInput = now;
    const bool lastTimeInputPressed = obstacleToAvoidMovementFound || useTankControls ||
                                      now > lastTimeInput + minTimeToSetIdleOnStrafe;
    writeBoolOnChange(lastTimeInputPressedAnimatorID, lastTimeInputPressed,
                      previousValueLastTimeInputPressed, firstWrite);
}

// Shows the real ground state unless an override is active. With the time option on, an override
// of 0.3 seconds begun at 5.0 still shows the forced value at 5.2; at 5.4 it ends and the real
// state is used in that same step. With the option off, this method does not end the override.
void playerController::writeOnGroundValue(Animator& a, float now) {
    bool onGroundValue = playerOnGround;
    if (overrideOnGroundAnimatorValueActive) {
        if (playerOnGroundAnimatorStateOnOverrideOnGroundWithTime &&
            now > lastTimeOverrideOnGroundAnimator + overrideOnGroundDuration)
            overrideOnGroundAnimatorValueActive = false;
        else
            onGroundValue = playerOnGroundAnimatorStateOnOverrideOnGround;
    }
    // Time On Air is written with each change.
    if (onGroundValue != previousValueOnGroundAnimatorState) {
        previousValueOnGroundAnimatorState = onGroundValue;
        a.setBool(onGroundAnimatorID, onGroundValue);
        setTimeOnAirAnimatorIDValue();
    }
}

// Returns whether the view scrolls sideways, so that writeMovementAndModeIDs picks the matching
// mode ID.
bool playerController::writeMovementFlags(Animator& a, bool locked2_5d, bool firstWrite) {
    writeBoolOnChange(crouchAnimatorID, crouching, previousValueCrouching, firstWrite);
    a.setBool(strafeModeActiveAnimatorID, strafeModeActive);
    // A locked 2.5D view scrolls the character sideways instead of strafing.
    const bool scrollMode = locked2_5d && !(playerIsAiming && playerUsingMeleeWeapons);
    // Overrules the write just above on the animator alone. The strafeModeActive member stays as
    // it is, and the later writers go on using it.
    if (scrollMode) a.setBool(strafeModeActiveAnimatorID, false);
    writeBoolOnChange(movingAnimatorID, isMoving && !obstacleToAvoidMovementFound,
                      previousValueMovingAnimator, firstWrite);
    const bool tankAimBlocked =
        isTankModeActive() && playerIsAiming && !playerCanMoveOnAimInTankMode;
    // Input that cannot move the character is reported as none: blocked by an obstacle, ignored
    // while aiming, or given while aiming in a tank mode that forbids moving.
    writeBoolOnChange(movementInputActiveAnimatorID,
                      playerUsingInput && !obstacleToAvoidMovementFound &&
                          !movementInputIgnoredOnAimActive && !tankAimBlocked,
                      previousValueMovementInputActive, firstWrite);
    writeBoolOnChange(movementRelativeToCameraAnimatorID,
                      !usedByAI && lockedCameraActive && useRelativeMovementToLockedCamera,
                      previousValueMovementRelativeToCamera, firstWrite);
    return scrollMode;
}

// Scrolling outranks tank mode, so with both active the mode is 2. The IDs are damped floats, so a
// change from 0 to 2 passes through the values between, and a transition should not rely on exact
// equality during the change.
void playerController::writeMovementAndModeIDs(bool scrollMode) {
    const float movementID =
        (playerIsAiming || (fullBodyAwarenessActive && playerUsingWeapons)) ? 1 : 0;
    const float playerModeID = scrollMode ? 2 : (tankModeActive ? 1 : 0);
    writeFloat(movementIDAnimatorID, movementID, updateSetFloatAnimatorSpeed);
    writeFloat(playerModeIDAnimatorID, playerModeID, updateSetFloatAnimatorSpeed);
}

void playerController::writeMoveBlendValues(bool locked2_5d) {
    float h = horizontalInput;
    float v = verticalInput;
    if (!usedByAI && lockedCameraActive && useRelativeMovementToLockedCamera) {
        const float scale = playerIsAiming ? 1.0f : walkSpeed;
        lockedCameraMoveInput = currentMoveInput * scale;
        // Brings the camera-relative world direction into the character's own axes: x is the
        // sideways part and z the forward part. With walkSpeed 0.5 and a full input along the
        // character's forward axis, h is 0 and v is 0.5; when aiming, v is 1.
        const Vector3 local = transform().inverseTransformDirection(lockedCameraMoveInput);
        h = local.x;
        v = local.z;
    } else if (isTankModeActive()) {
        // Tank controls: a sprint doubles the forward input, else it is held to the walk speed.
        if (running && sprintEnabled && sprintCanBeUsed)
            verticalInput *= 2;
        else if (verticalInput > 0)
            verticalInput = std::clamp(verticalInput, 0.0f, playerIsAiming ? 1.0f : walkSpeed);
        // The clamp applies to positive input alone: with walkSpeed 0.5 and no sprint, 1 becomes
        // 0.5 while -1 stays -1. Both the doubling and the clamp change the verticalInput member,
        // not just v.
        v = verticalInput;
    }
    if ((flyModeActive || swimModeActive || externalControlBehaviorForAirTypeActive) &&
        !firstPersonActive && !characterRotatingToSurface) {
        // Aiming on the move in flight, swimming or external air control clears both values, so
        // the body does not play movement blends under the aim. A 2.5D flight drops the sideways
        // part in any case.
        if (isMoving && playerIsAiming) h = v = 0;
        if (flyModeActive && locked2_5d) h = 0;
    }
    // Kept before the strafe pair is zeroed, so these hold the movement blend even when an
    // obstacle stops the strafe values.
    currentHorizontalValue = h;
    currentVerticalValue = v;
    writeFloat(horizontalAnimatorID, h,
               useTankControls ? inputTankControlsHorizontalLerpSpeed : inputHorizontalLerpSpeed);
    writeFloat(verticalAnimatorID, v,
               useTankControls ? inputTankControlsVerticalLerpSpeed : inputVerticalLerpSpeed);
    // The strafe pair, at 0 against an obstacle and for a computer-run character that neither
    // aims nor strafes.
    const bool zeroStrafe =
        obstacleToAvoidMovementFound || (usedByAI && !playerIsAiming && !strafeModeActive);
    writeFloat(horizontalStrafeAnimatorID, zeroStrafe ? 0 : h,
               useTankControls ? inputTankControlsHorizontalStrafeLerpSpeed
                               : inputStrafeHorizontalLerpSpeed);
    writeFloat(
        verticalStrafeAnimatorID, zeroStrafe ? 0 : v,
        useTankControls ? inputTankControlsVerticalStrafeLerpSpeed : inputStrafeVerticalLerpSpeed);
}

// On the ground the parameter keeps its last airborne value, since nothing is written.
void playerController::writeJumpValue(Animator& a) {
    // In the air only.
    if (playerOnGround) return;
    if (gravityPowerActive || zeroGravityModeOn || freeFloatingModeOn) {
        writeFloatOnChange(jumpAnimatorID, 0, lastJumpAnimatorIDValue);
        return;
    }
    const Rigidbody* body = mainRigidbody.get();
    // Measured along the character's own up and not the world's, so a character on a tilted
    // surface still gets its own vertical speed. An externally driven jump leg replaces the
    // measurement with a fixed -9.
    const float jumpValue =
        jumpLegExternallyActiveState ? -9.0f : along(body->velocity(), transform().up());
    // Half the step time makes the damping advance more slowly than in writeFloat.
    a.setFloat(jumpAnimatorID, jumpValue, updateSetFloatAnimatorSpeed,
               currentFixedUpdateDeltaTime * 0.5f);
    lastJumpAnimatorIDValue = jumpValue;
}

// On the ground the leg value is written as it is, so it flips sign with the run cycle. In an
// ordinary fall no branch applies and the last grounded value stays, which keeps the leg that was
// in front at takeoff.
void playerController::writeJumpLegValue(Animator& a) {
    const float dt = currentFixedUpdateDeltaTime;
    // The leg in front from the run cycle's phase.
    const float normalizedTime = a.getCurrentAnimatorStateInfo(baseLayerIndex).normalizedTime;
    // The whole part of normalizedTime counts finished loops and is removed. At 2.5 with an offset
    // of 0.2 the sum is 2.7 and the phase 0.7, so the leg is -forwardAmount; at 2.1 the phase is
    // 0.3 and the sign is positive.
    const float phase = clamp01(normalizedTime + runCycleLegOffset -
                                std::floor(normalizedTime + runCycleLegOffset));
    const float leg = phase < 0.5f ? forwardAmount : -forwardAmount;
    if (playerOnGround) {
        writeFloatOnChange(jumpLegAnimatorID, leg, lastJumpLegAnimatorIDValue);
    } else if (zeroGravityModeOn) {
        currentJumpLeg = 1;
        writeFloatOnChange(jumpLegAnimatorID, currentJumpLeg, lastJumpLegAnimatorIDValue);
    } else if (freeFloatingModeOn) {
        if (currentJumpLeg == 0) currentJumpLeg = leg;
        // Moves at one unit per second: from 0.4 the leg reaches 1 in 0.6 seconds, or 30 steps of
        // 0.02. The line above starts from the current leg so the pose does not jump.
        currentJumpLeg = moveTowards(currentJumpLeg, 1, clamp01(dt));
        writeFloatOnChange(jumpLegAnimatorID, currentJumpLeg, lastJumpLegAnimatorIDValue);
    }
    // A separate test, not a further branch, so it can overrule the zero gravity or floating value
    // written just above. At half a unit per second, a change from 0 to 1 takes two seconds.
    if (!playerOnGround && (gravityPowerActive || jumpLegExternallyActiveState)) {
        // Flying with the gravity power, the legs lean to the armed or the loose pose.
        const float target = (playerUsingWeapons || aimingPowers) ? 1.0f : 0.0f;
        currentJumpLeg = moveTowards(currentJumpLeg, target, clamp01(dt * 0.5f));
        a.setFloat(jumpLegAnimatorID, currentJumpLeg, updateSetFloatAnimatorSpeed, dt * 0.5f);
        lastJumpLegAnimatorIDValue = currentJumpLeg;
    }
}

// Plain aiming gives true. In free fire, or while the weapon is kept up after shooting, it depends
// on being armed under full body awareness and on usingNewWeaponID otherwise. Without aiming, an
// armed character under full body awareness still counts as aiming.
void playerController::writeAimingModeValue(bool firstWrite) {
    bool aimingMode = false;
    if (playerIsAiming)
        aimingMode = !(usingFreeFireMode || checkToKeepWeaponAfterAimingWeaponFromShooting)
                         ? true
                         : (fullBodyAwarenessActive ? playerUsingWeapons : usingNewWeaponID);
    else
        aimingMode = fullBodyAwarenessActive && playerUsingWeapons;
    writeBoolOnChange(aimingModeActiveAnimatorID, aimingMode,
                      previousValueAimingModeActiveAnimatorState, firstWrite);
}

// The damped partner of the update methods below: those jump to a new ID at once, and the writes
// here then hold the same target. Weapon ID is not in this group; updateWeaponID writes it.
void playerController::writeIDValues() {
    writeFloat(playerStatusIDAnimatorID, static_cast<float>(playerStatusID),
               playerStatusIDLerpSpeed);
    writeFloat(idleIDAnimatorID, currentIdleID, updateSetFloatAnimatorSpeed);
    writeFloat(strafeIDAnimatorID, static_cast<float>(currentStrafeID),
               updateSetFloatAnimatorSpeed);
    writeFloat(crouchIDAnimatorID, static_cast<float>(currentCrouchID),
               updateSetFloatAnimatorSpeed);
    writeFloat(airIDAnimatorID, static_cast<float>(currentAirID), updateSetFloatAnimatorSpeed);
    writeFloat(airSpeedAnimatorID, static_cast<float>(currentAirSpeed),
               updateSetFloatAnimatorSpeed);
    writeFloat(shieldActiveAnimatorID, static_cast<float>(currentShieldActive),
               updateSetFloatAnimatorSpeed);
    // The flag is sent as 0 or 1 in a float so that damping can fade it in and out.
    writeFloat(inputAmountID, playerUsingInput ? 1.0f : 0.0f, updateSetFloatAnimatorSpeed);
}

// In the air the value drops to 0 when strafing is ignored there, unless full body awareness is
// on. The cache starts at -1, which neither result can equal, so the first evaluation is written.
void playerController::writeUseStrafeLandingValue(Animator& a) {
    if (!updateUseStrafeLandingEnabled && !fullBodyAwarenessActive) return;
    const int useStrafeLanding =
        (strafeModeActive &&
         (playerOnGround || !ignoreStrafeStateOnAirEnabled || fullBodyAwarenessActive))
            ? 1
            : 0;
    if (useStrafeLanding != lastCurrentUseStrafeLandingValue) {
        lastCurrentUseStrafeLandingValue = useStrafeLanding;
        a.setFloat(useStrafeLandingID, static_cast<float>(useStrafeLanding));
    }
}

void playerController::updateAnimatorSpeed() {
    Animator* a = animator.get();
    if (!a) return;
    // The bullet-time factor is applied to the base speed of this step only, so a paused speed
    // is never multiplied again step after step.
    float speed = currentAnimatorSpeed;
    if (!animatorSpeedUpdatePaused) {
        // The multiplier applies to a grounded character with move input; standing still or
        // airborne plays at 1. The override below applies it in every state.
        speed = (playerOnGround && !isZero(currentMoveInput)) ? animSpeedMultiplier : 1.0f;
        if (overrideAnimationSpeedActive) speed = animSpeedMultiplier;
        // Stored before the bullet-time factor. While updates are paused, this stored speed is
        // what each step starts from.
        currentAnimatorSpeed = speed;
    }
    if (regularMovementOnBulletTime) speed *= QRN_Utils::getCurrentDeltaTime();
    // The animator is touched on a change alone, so a speed set on it from elsewhere stays until
    // the computed speed differs from the last one written.
    if (speed != previousAnimatorSpeed) {
        previousAnimatorSpeed = speed;
        a->speed = speed;
    }
}

// Undamped, for a status that must show at once. The damped write in writeIDValues continues from
// the same value.
void playerController::updatePlayerStatusIDOnAnimator() {
    if (Animator* a = animator.get())
        a->setFloat(playerStatusIDAnimatorID, static_cast<float>(playerStatusID));
}

void playerController::updateIdleIDOnAnimator() {
    if (Animator* a = animator.get()) a->setFloat(idleIDAnimatorID, currentIdleID);
}

void playerController::updateStrafeIDOnAnimator() {
    if (Animator* a = animator.get())
        a->setFloat(strafeIDAnimatorID, static_cast<float>(currentStrafeID));
}

void playerController::updateAirIDOnAnimator() {
    if (Animator* a = animator.get())
        a->setFloat(airIDAnimatorID, static_cast<float>(currentAirID));
}

// Weapon ID is not refreshed by updateAnimator, so a change of currentWeaponID shows after this
// call.
void playerController::updateWeaponID() {
    if (Animator* a = animator.get())
        a->setFloat(weaponIDAnimatorID, static_cast<float>(currentWeaponID));
}

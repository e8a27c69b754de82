// Turning and facing of playerController: the animator's turn and forward amounts, facing the
// camera direction, the extra rotation toward the move direction and the quick 180-degree turn.
#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/character/controller/playerMotorMath.h"

using namespace playerMotorMath;

// Turns the world-space move input into a turn and a forward amount relative to the body. Order
// matters: the 2.5D turn may replace the turn amount, a movement block then overrules both, and
// the quick-turn check comes last.
void playerController::getMoveInput() {
    const Vector3 local = transform().inverseTransformDirection(currentMoveInput);
    // The angle is in radians: 0 straight ahead, about 1.57 to the right, about -1.57 to the left.
    turnAmount = isZero(currentMoveInput) ? 0.0f : std::atan2(local.x, local.z);
    if (!usedByAI && lockedPlayerMovement == lockedPlayerMovementMode::world2_5d) update2_5dTurn();
    if (!canMove || moveIputPaused) {
        turnAmount = 0;
        rotatingPlayerIn2_5dToRight = rotatingPlayerIn2_5dToRLeft = false;
    }
    // The magnitude is never negative, so an input of 1 straight to the left still gives 1
    // forward, while the local z gives 0 there and goes negative for backward input.
    forwardAmount = useMoveInpuptMagnitedeToForwardAmount ? currentMoveInput.magnitude() : local.z;
    // The walk speed is the limit: at 0.5 a full input of 1 becomes 0.5. It must not be negative,
    // since std::clamp needs its lower bound no greater than its upper one.
    forwardAmount = std::clamp(forwardAmount, -walkSpeed, walkSpeed);
    if (checkQuickMovementTurn180DegreesOnRun) updatecheckQuickMovementTurn180DegreesOnRun(local);
}

void playerController::lookCameraDirection() {
    Transform* pivot = playerCameraTransform.get();
    Rigidbody* body = mainRigidbody.get();
    if (!pivot || !body) return;
    const float dt = currentFixedUpdateDeltaTime;
    if (wallRunningActive) {
        updateWallRunningState();
        return;
    }
    // Without an animator the body copies the whole pivot rotation at once, pitch included, and
    // none of the eased turning below applies.
    if (!usingAnimator) {
        if (!characterRotatingToSurface && !pausePlayerRotateToCameraDirectionOnFirstPersonActive)
            transform().setRotation(pivot->rotation());
        return;
    }
    // On the ground, aiming in free fire or either look flag asks for facing the camera. In the
    // air only aiming outside free fire does.
    const bool wanted = (((playerIsAiming && lookInCameraDirectionOnFreeFireActive) ||
                          lookInCameraDirection || lookInCameraDirectionActive) &&
                         playerOnGround) ||
                        (playerIsAiming && !usingFreeFireMode && !playerOnGround);
    bool rotate = (wanted || fullBodyAwarenessActive) && !ignoreLookInCameraDirection;
    // An external action can let the body turn in the air when nothing above asked for it, but
    // still only while aiming or in free-fire mode.
    if (!playerOnGround && !wanted && !fullBodyAwarenessActive &&
        rotateInCameraDirectionOnAirOnExternalActionActive && !ignoreLookInCameraDirection)
        rotate = playerIsAiming || usingFreeFireMode;
    const bool floating = (zeroGravityModeOn || freeFloatingModeOn) && !playerOnGround;
    // Floating has its own rules, so this comes before the `rotate` test and does not depend on
    // it.
    if (floating) {
        lookCameraDirectionWhileFloating();
        return;
    }
    if (!rotate) return;

    const Vector3 up = transform().up();
    const Vector3 cam = pivot->forward();
    const float angle = Vector3::angle(cam, transform().forward());
    // Removes the part along the body's up axis, so a camera pitched up or down turns the body
    // without tilting it.
    const Vector3 targetDirection = normalizedOrZero(cam - up * along(cam, up));
    const Quaternion target = Quaternion::lookRotation(targetDirection, up);
    // Covers a fraction of the remaining way: a speed of 10 at 0.02 seconds is 0.2 of it per step.
    // The clamp keeps a long step from passing the target.
    Quaternion step = Quaternion::lerp(transform().rotation(), target, clamp01(aimTurnSpeed * dt));
    const bool standingStill =
        lookAlwaysInCameraDirection && lookOnlyIfMoving && !playerUsingInput && !playerIsAiming;
    const bool turning =
        (!ignoreCameraDirectionOnStrafeMovement && !standingStill) || fullBodyAwarenessActive;
    // The angle is measured to the unflattened camera direction, so pitch counts toward the
    // threshold too. Beyond it the turn uses `autoTurnSpeed` in place of the aim speed.
    if (angle >= std::fabs(thresholdAngleDifference) && turning) {
        step = Quaternion::lerp(transform().rotation(), target, clamp01(autoTurnSpeed * dt));
        const Vector3 local = transform().inverseTransformDirection(targetDirection);
        // 57.29578 converts radians to degrees, so each degree off adds 0.06: a camera 30 degrees
        // to the right adds 1.8 to what getMoveInput set.
        turnAmount += 0.06f * std::atan2(local.x, local.z) * 57.29578f;
    } else if (angle < std::fabs(thresholdAngleDifference)) {
        // Close to the target the turn amount fades at two units per second instead of stopping
        // dead.
        turnAmount = moveTowards(turnAmount, 0, 2 * dt);
    }
    if (rotateDirectlyTowardCameraOnStrafe || fullBodyAwarenessActive) turnAmount = 0;
    if (turning) {
        // In full-body awareness the body is not rotated here; only the flag is raised.
        if (fullBodyAwarenessActive)
            lookCameraDirectionInFBAIsCurrentlyActive = true;
        else
            body->moveRotation(step);
    } else if (fullBodyAwarenessActive) {
        lookCameraDirectionInFBAIsCurrentlyActive = false;
    }
}

// Floating in zero gravity or free floating, the body follows the camera pivot: at once while
// aiming, eased otherwise (in the 2.5D view only while aiming).
void playerController::lookCameraDirectionWhileFloating() {
    Transform* pivot = playerCameraTransform.get();
    if (!pivot || firstPersonActive || characterRotatingToSurface) return;
    const bool world2_5d = lockedPlayerMovement == lockedPlayerMovementMode::world2_5d;
    if (world2_5d && !playerIsAiming) return;
    if (fullBodyAwarenessActive) {
        lookCameraDirectionInFBAIsCurrentlyActive = true;
        return;
    }
    if (playerIsAiming) {
        // Takes the full pivot rotation with its pitch, since a floating body has no ground to
        // stay upright on.
        transform().setRotation(pivot->rotation());
    } else if (!world2_5d) {
        transform().setRotation(
            Quaternion::lerp(transform().rotation(), pivot->rotation(),
                             clamp01(zeroGravityLookCameraSpeed * currentFixedUpdateDeltaTime)));
    }
}

void playerController::addExtraRotation() {
    // Each of these states either steers the facing itself or forbids the extra turn, so adding
    // yaw on top would work against it.
    if (addExtraRotationPaused || fullBodyAwarenessActive || !usingAnimator || wallRunningActive ||
        (playerIsAiming && lookInCameraDirectionOnFreeFireActive) || lookInCameraDirectionActive)
        return;
    const bool world3d = lockedPlayerMovement == lockedPlayerMovementMode::world3d;
    bool canRotateOn3dWorld = false;
    // In the 3D view flying rules the turn out, and with zero gravity or free floating it needs
    // ground contact. The 2.5D view has no such limit.
    if (world3d && !flyModeActive)
        canRotateOn3dWorld = (zeroGravityModeOn || freeFloatingModeOn) ? playerOnGround : true;
    const bool canRotateOn2_5dWorld = !world3d;
    if (!(canRotateOn3dWorld || canRotateOn2_5dWorld) || pausePlayerTransformExtraRotationActive)
        return;
    // A jump that keeps its take-off input also keeps its facing until landing.
    if (!zeroGravityModeOn && !freeFloatingModeOn && keepLastMovementInputOnJump &&
        !playerOnGround && !isZero(lastMoveInputOnJump) && !ignoreLastMoveInputOnJump)
        return;
    // Blends from the standing to the moving turn speed: with 180 and 360, a forward amount of 0.5
    // gives 270. Backward amounts clamp to 0 and use the standing speed.
    const float speed =
        stationaryTurnSpeed + (movingTurnSpeed - stationaryTurnSpeed) * clamp01(forwardAmount);
    float rate;
    if (lockedCameraActive && !usedByAI) {
        // Tank controls turn by the side input itself, not by the angle to the move direction, so
        // the body can rotate on the spot.
        rate =
            useTankControls ? horizontalInput * speed * tankModeRotationSpeed : speed * turnAmount;
    } else {
        if (playerIsAiming && !useTurnSpeedOnAim) return;
        rate = speed * turnAmount;
    }
    float yaw = rate * currentFixedUpdateDeltaTime * 1.5f;
    if (!playerOnGround && ignorePlayerExtraRotationOnAirEnabled) yaw = 0;
    if (std::fabs(yaw) > 0.001f) transform().rotate(Vector3::up(), yaw, engine::Space::Self);
}

// Works in stages across calls: a nearly full input arms the check, a delay later the move
// direction is tested, a sharp change starts the turn, and its time running out resets everything.
// If the input is still held then, the next call arms it again.
void playerController::updatecheckQuickMovementTurn180DegreesOnRun(Vector3 localMove) {
    const float now = engine::Time::time();
    // Returns to the unarmed state, in which a press time of 0 means that no press is being
    // followed. It also lets addExtraRotation work again.
    auto drop = [this] {
        lastTimeMovementInputPressed = 0;
        checkingQuickMovementDirectionActive = false;
        activateExtraRotationInQuickTurnMovement = false;
        pausePlayerTransformExtraRotationActive = false;
    };
    if (playerIsAiming || firstPersonActive || fullBodyAwarenessActive || !playerOnGround ||
        actionActive || now < lastTimeActionActive + 1) {
        drop();
        return;
    }
    const bool rawZero = rawAxisValues.x == 0 && rawAxisValues.y == 0;
    if (rawZero) {
        // A release resets only once the smoothed inputs have faded as well, so a brief pass
        // through the centre while reversing keeps the check armed. A turn in progress is ended
        // further down instead.
        if (lastTimeMovementInputPressed != 0 && std::fabs(horizontalInput) <= 0.1f &&
            std::fabs(verticalInput) <= 0.1f && !pausePlayerTransformExtraRotationActive)
            drop();
    } else if (lastTimeMovementInputPressed == 0 && !pausePlayerTransformExtraRotationActive) {
        if (std::fabs(horizontalInput) > 0.95f || std::fabs(verticalInput) > 0.95f) {
            lastTimeMovementInputPressed = now;
            checkingQuickMovementDirectionActive = true;
        }
    }
    if (checkingQuickMovementDirectionActive &&
        now > lastTimeMovementInputPressed + minDelayToActivateQuickMovementTurn180OnRun) {
        const float a = std::atan2(localMove.x, localMove.z);
        // 0.95 radians is about 54 degrees, so a sharp sideways change starts the turn too, not
        // only a full reversal.
        if (std::fabs(a) > 0.95f) {
            int id;
            // Tested first, so a walk speed below 1 selects the walking turn even when `running`
            // is set.
            if (walkSpeed < 1) {
                id = 0;
                quickTurnMovementDuration = quickTurnMovementDurationWalking;
            } else if (running) {
                id = 2;
                quickTurnMovementDuration = quickTurnMovementDurationRunning;
            } else {
                id = 1;
                quickTurnMovementDuration = quickTurnMovementDurationSprinting;
                activateExtraRotationInQuickTurnMovement = true;
            }
            if (Animator* an = animator.get()) {
                an->setInteger(quickTurnDirectionIDSpeedID, id);
                an->setTrigger(a > 0 ? quickTurnRightDirectionID : quickTurnLeftDirectionID);
            }
            checkingQuickMovementDirectionActive = false;
            // Holds addExtraRotation off while the turn plays, or both would rotate the body.
            pausePlayerTransformExtraRotationActive = true;
            lastTimeQuickTurnActive = now;
        }
    }
    if (pausePlayerTransformExtraRotationActive) {
        // Letting go of the input halves the wait: a turn of 0.8 seconds then ends after 0.4.
        if (now > lastTimeQuickTurnActive + quickTurnMovementDuration ||
            (rawZero && now > lastTimeQuickTurnActive + quickTurnMovementDuration * 0.5f)) {
            drop();
        } else if (activateExtraRotationInQuickTurnMovement && !isZero(currentMoveInput)) {
            if (Rigidbody* body = mainRigidbody.get()) {
                const Quaternion target =
                    Quaternion::lookRotation(currentMoveInput, transform().up());
                body->moveRotation(Quaternion::lerp(
                    body->rotation(), target,
                    clamp01(quickTurnMovementRotationSpeed * currentFixedUpdateDeltaTime)));
            }
        }
    }
}

// In the 2.5D view a partial side input turns the body toward the camera's side direction; at
// full input the regular turn toward the move vector takes over.
void playerController::update2_5dTurn() {
    const float h = horizontalInput;
    // An input of 0 changes neither flag, so a turn begun by a short tap carries on after the
    // release.
    if (h > 0) {
        rotatingPlayerIn2_5dToRight = true;
        rotatingPlayerIn2_5dToRLeft = false;
    } else if (h < 0) {
        rotatingPlayerIn2_5dToRLeft = true;
        rotatingPlayerIn2_5dToRight = false;
    }
    Transform* locked = currentLockedCameraTransform.get();
    if (!locked) locked = mainCameraTransform.get();
    const Vector3 up = transform().up();
    // Only an exact full input hands over to the regular turn; 0.99 still turns toward the
    // camera's side.
    if (h == 1 || h == -1) {
        rotatingPlayerIn2_5dToRight = rotatingPlayerIn2_5dToRLeft = false;
    } else if (locked) {
        auto turnToward = [&](bool& turning, Vector3 side) {
            if (!turning) return;
            const float angle = Vector3::signedAngle(transform().forward(), side, up);
            // Within 5 degrees the turn counts as done and its flag drops, which avoids jitter
            // around the target. Beyond that the angle is converted to radians to match
            // getMoveInput: 90 degrees become about 1.57.
            if (std::fabs(angle) > 5) {
                turnAmount = angle * 0.017453292f;
            } else {
                turnAmount = 0;
                turning = false;
            }
        };
        turnToward(rotatingPlayerIn2_5dToRight, locked->right());
        turnToward(rotatingPlayerIn2_5dToRLeft, -locked->right());
    }

    // Read again here because the calls above may have just finished the turn.
    const bool turning = rotatingPlayerIn2_5dToRight || rotatingPlayerIn2_5dToRLeft;
    if (playerIsAiming) {
        // While aiming, a turn survives only with no side input and smooth turning on.
        if (!(h == 0 && useSmoothPlayerRotationAxisOn2_5dEnabled)) {
            turnAmount = 0;
            rotatingPlayerIn2_5dToRight = rotatingPlayerIn2_5dToRLeft = false;
        }
    } else if (!useSmoothPlayerRotationAxisOn2_5dEnabled && turning && locked) {
        // Without the smooth turn the body snaps to face the side and the pivot follows.
        const Vector3 side = rotatingPlayerIn2_5dToRight ? locked->right() : -locked->right();
        const Vector3 flat = normalizedOrZero(side - up * along(side, up));
        // A side direction parallel to the up axis flattens to zero and gives no facing, so the
        // rotation is then left as it is.
        if (!isZero(flat)) transform().setRotation(Quaternion::lookRotation(flat, up));
        if (Transform* pivot = playerCameraTransform.get())
            pivot->setRotation(transform().rotation());
        turnAmount = 0;
        rotatingPlayerIn2_5dToRight = rotatingPlayerIn2_5dToRLeft = false;
    }

    // Up and down stand and crouch; the motor discards the vertical input itself on the ground,
    // so the smoothed axis is read.
    if (crouchVerticalInput2_5dEnabled) {
        const float v = verticalInput != 0 ? verticalInput : axisValues.y;
        // Because crouch() toggles, the current state is checked first; otherwise a held input
        // would switch back and forth on every call.
        if ((v > 0 && crouching) || (v < 0 && !crouching)) crouch();
    }
    if (zeroGravityModeOn || freeFloatingModeOn) movingVertically = rawAxisValues.y != 0;
}

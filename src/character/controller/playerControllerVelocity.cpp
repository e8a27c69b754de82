// Ground and air velocity of playerController: physics-only movement, the take-off of a jump
// request, air steering, gravity, air jumps, the fall-speed limit and the root-motion pass.
#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/actions/playerActionSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/controller/playerMotorMath.h"

using namespace playerMotorMath;

// Turns the move input, jump requests and outside forces into motion of the main rigidbody. One
// route pushes the body straight toward a target velocity. Another works on the shared
// currentVelocity, which the ground pass clears, the air pass steers and the fall limit trims. The
// animator pass instead writes the body's velocity from root motion or from set speeds. Requests
// such as jumpInput, doubleJump and externalForceOnAirActive are flags that the pass using them
// clears, so one request acts once. Speed changes are mostly eased by a share of the gap per step,
// or capped by maxVelocityChange.
void playerController::physicsOnlyMovement() {
    Rigidbody* body = mainRigidbody.get();
    const Vector3 up = playerTransformUp;
    if (playerOnGround) {
        // A zero move vector gives a zero target below, so the clamped velocity change then brakes
        // the body instead of letting it coast. The shared field itself is cleared, so later
        // readers see no input either.
        if (!isMoving) currentMoveInput = Vector3::zero();
        float speed = 0;
        if (running) {
            if (!noAnimatorCanRun) {
                stopRun();
            } else if (verticalInput < 0) {
                // Running backwards needs its own permission. Without it the run is stopped and
                // the speed is chosen by the walking block below.
                if (noAnimatorCanRunBackwards)
                    speed = crouching ? noAnimatorRunCrouchBackwardMovementSpeed
                                      : noAnimatorRunBackwardMovementSpeed;
                else
                    stopRun();
            } else if (crouching) {
                speed = crouchSlidingActive ? crouchSlideSpeed() : noAnimatorRunCrouchMovementSpeed;
            } else {
                speed = noAnimatorRunMovementSpeed;
            }
        }
        // Tested again instead of being an else, because stopRun may have been called just above.
        // Once running is false, the walk or crouch speed applies in this same step and speed does
        // not stay at 0.
        if (!running) {
            const bool back = verticalInput < 0;
            // Crouching wins over the diagonal test. The strafe speeds need both axes past 0.5:
            // input (0.7, -0.7) takes the backward strafe speed, while pure sideways input (1, 0)
            // takes the forward walk speed.
            if (crouching)
                speed =
                    back ? noAnimatorCrouchBackwardMovementSpeed : noAnimatorCrouchMovementSpeed;
            else if (std::fabs(horizontalInput) > 0.5f && std::fabs(verticalInput) > 0.5f)
                speed =
                    back ? noAnimatorStrafeBackwardMovementSpeed : noAnimatorStrafeMovementSpeed;
            else
                speed = back ? noAnimatorWalkBackwardMovementSpeed : noAnimatorWalkMovementSpeed;
        }
        noAnimatorCurrentMovementSpeed = speed;
        // The move vector is scaled by `walkSpeed` (half long for a player who walks by
        // default). A run is the full stride, as the animator's run doubles its forward amount:
        // it takes the input at its own length, so full input runs at the run speed set.
        Vector3 move = currentMoveInput;
        // With walkSpeed 0.5, an input of length 0.5 becomes 1 and one of length 0.3 becomes 0.6.
        // The lower bound keeps the division away from zero, and the clamp stops a longer vector
        // from exceeding the run speed.
        if (running && walkSpeed > 0 && walkSpeed < 1)
            move = Vector3::clampMagnitude(move / walkSpeed, 1);
        Vector3 target = move * noAnimatorSpeed * noAnimatorCurrentMovementSpeed;
        // The part along up is removed, so ground movement asks for no climb or drop of its own,
        // whatever direction the move vector has.
        target = (target - up * along(target, up)) * noAnimatorMovementSpeedMultiplier;
        noAnimatorCurrentForce = target;
        // Only the difference to the body's present velocity is added. With a target of 5, a body
        // at 2 and a limit of 10, the change is 3; with a limit of 1 it is 1 and the rest is made
        // up in later steps.
        velocityChange = Vector3::clampMagnitude(target - body->velocity(), maxVelocityChange);
        body->addForce(velocityChange, engine::ForceMode::VelocityChange);
    } else if (externalForceOnAirActive) {
        // The external value is a velocity to reach, not a push to add, because the body's own
        // velocity is subtracted first. Clearing the flag afterwards limits it to one step per
        // request.
        velocityChange =
            Vector3::clampMagnitude(externalForceOnAirValue - body->velocity(), maxVelocityChange);
        body->addForce(velocityChange, engine::ForceMode::VelocityChange);
        externalForceOnAirActive = false;
    } else if (!wallRunningActive && !gravityPowerActive && !pauseAllPlayerDownForces &&
               !externalControlBehaviorForAirTypeActive && !swimModeActive) {
        float speed = noAnimatorAirSpeed;
        if (crouchSlidingOnAirActive) {
            speed = noAnimatorCrouchSlidingOnAirSpeed;
            // The air slide ends by time only when its duration is switched on. The step that ends
            // it still moves at the slide speed, since speed was chosen before the check.
            if (useNoAnimatorCrouchSlidingDurationOnAir &&
                engine::Time::time() >
                    lastTimeCrouchSlidingActive + noAnimatorCrouchSlidingDurationOnAir)
                stopCrouchSliding();
        }
        // The up part of currentVelocity is carried into the target. Without it, the velocity
        // change would treat rising or falling as an error and brake it along with the sideways
        // motion.
        const Vector3 target = (currentMoveInput * speed + up * along(currentVelocity, up)) *
                               noAnimatorMovementSpeedMultiplier;
        velocityChange = Vector3::clampMagnitude(target - body->velocity(), maxVelocityChange);
        body->addForce(velocityChange, engine::ForceMode::VelocityChange);
    }
}

// The speed of a first-person crouch slide: full speed while it starts (and while a slope keeps
// it going), then easing toward the crouched run speed, and standing up when it has lasted.
float playerController::crouchSlideSpeed() {
    const float now = engine::Time::time();
    if (keepCrouchSlidingOnInclinatedSurface &&
        hitAngle > minInclinitaonSurfaceAngleToCrouchcSliding) {
        const Vector3 up = playerTransformUp;
        engine::RaycastHit ahead;
        // The probe starts half a unit ahead and looks one unit down. A hit more than 0.1 above or
        // below the character's origin, measured in its own axes, counts as a slope and restarts
        // the slide's clock, which postpones both the easing and the end.
        if (engine::Physics::raycast(transform().position() + transform().forward() * 0.5f, -up,
                                     ahead, 1, layer) &&
            std::fabs(transform().inverseTransformPoint(ahead.point).y) > 0.1f)
            lastTimeCrouchSlidingActive = now;
    }
    float speed = noAnimatorCrouchSlidingSpeed;
    if (now > lastTimeCrouchSlidingActive + noAnimatorCrouchSlidingLerpDelay) {
        // Each step closes a share of the gap to the crouched run speed. With a step of 0.02 and a
        // lerp speed of 5 the share is 0.1, so a slide at 10 easing toward 4 goes to 9.4, then
        // 8.86.
        currentNoAnimatorSlidingCrouchSpeed +=
            (noAnimatorRunCrouchMovementSpeed - currentNoAnimatorSlidingCrouchSpeed) *
            clamp01(engine::Time::fixedDeltaTime() * noAnimatorCrouchSlidingLerpSpeed);
        speed = currentNoAnimatorSlidingCrouchSpeed;
    } else {
        // While the slide is at full speed the eased value is reset to it, so that easing starts
        // from the full speed and not from where an earlier slide left off.
        currentNoAnimatorSlidingCrouchSpeed = noAnimatorCrouchSlidingSpeed;
    }
    if (now > lastTimeCrouchSlidingActive + noAnimatorCrouchSlidingDuration) {
        stopCrouchSliding();
        // The crouching test keeps crouch() from being called on a character that already stands
        // once the slide has stopped.
        if (getUpAfterCrouchSlidingEnd && crouching) crouch();
    }
    return speed;
}

// Stops an idle character, then decides whether a jump request may take off now, after a delay, or
// not at all. A request lives for one call: both request flags are cleared at the end, so a jump
// asked for too early is dropped and not queued.
void playerController::onGroundVelocity() {
    const float now = engine::Time::time();
    // Velocity survives without input in three cases: an action that moves the character, the
    // animator flag while no action runs, and movement inside a vehicle.
    if (isZero(currentMoveInput) && !actionActiveWithMovement &&
        !(applyAnimatorVelocityWithoutMoving && !actionActive) && !movingInsideVehicle)
        currentVelocity = Vector3::zero();

    // The grounded test of a take-off.
    bool grounded = playerOnGround;
    if (usingAnimator && !useFirstPersonPhysicsInThirdPersonActive && !fullBodyAwarenessActive &&
        !ignoreAnimatorGroundStateOnJumpCheck) {
        Animator* a = animator.get();
        // The animator must be in its "Grounded" state, so a jump does not cut into a landing that
        // is still playing. Being on the ground for more than 0.5 seconds also counts, which keeps
        // jumping possible if the animator is missing or sits in another state.
        grounded = (a && a->getCurrentAnimatorStateInfo(baseLayerIndex).isName("Grounded")) ||
                   (playerOnGround && now > lastTimeGround + 0.5f);
    }
    const bool ready = grounded && now > lastTimeAir + readyToJumpTime;

    if (jumpInput && ready) {
        bool atOnce = true;
        if (!ignoreUseDelayOnGroundJumpActive && useDelayOnGroundJump) {
            // Cleared so that a pending take-off from an earlier request does not also fire in the
            // block further down.
            activateJumpInputInProcess = false;
            // With the delay limited to standing still, a moving character jumps at once and a
            // standing one goes through startDelayedJump. Without that limit, both wait.
            atOnce = useDelayOnGroundJumpOnlyIfNotMoving && isMoving;
            if (fullBodyAwarenessActive && ignoreDelayOnGroundJumpOnFBA) atOnce = true;
        }
        waitingToActivateJumpInputWithDelay = false;
        if (atOnce || lastJumpActivatedExternally)
            activateJumpInput();
        else
            startDelayedJump();
    }
    // A pending take-off gets one try. If the character is not ready in this call, it is
    // discarded.
    if (activateJumpInputInProcess) {
        if (ready) activateJumpInput();
        activateJumpInputInProcess = false;
    }
    jumpInput = false;
    lastJumpActivatedExternally = false;
}

// Steers currentVelocity in the air, then applies gravity to the body, then adds an air jump to
// currentVelocity. Floating modes steer in all directions and skip gravity, while animator-driven
// characters steer sideways only. Other physics-driven characters get no steering here, as
// physicsOnlyMovement does that.
void playerController::onAirVelocity() {
    Rigidbody* body = mainRigidbody.get();
    const float now = engine::Time::time();
    const float dt = currentFixedUpdateDeltaTime;
    const Vector3 up = playerTransformUp;
    const bool animatorDriven = usingAnimator && !useFirstPersonPhysicsInThirdPersonActive;

    // These modes take over air motion, so steering, gravity and air jumps are all skipped. Flying
    // and swimming still let the pass run when their external-force option is on.
    const bool blocked =
        gravityPowerActive || usingJetpack || (flyModeActive && !enableExternalForceOnFlyMode) ||
        characterRotatingToSurface || (swimModeActive && !enableExternalForceOnSwimMode) ||
        externalControlBehaviorForAirTypeActive;
    if (blocked) {
        // Turning to a new surface holds the character in place. Both velocities are zeroed so
        // that old speed does not return when the turn ends.
        if (characterRotatingToSurface) {
            body->setVelocity(Vector3::zero());
            currentVelocity = Vector3::zero();
        }
    } else {
        if (zeroGravityModeOn || freeFloatingModeOn) {
            // Zero-gravity and free-floating steering toward the move vector, with the vertical
            // movement along the camera's up.
            secondaryMoveInput = currentMoveInput;
            if (zeroGravityModeOn) {
                // Taken from the zero-gravity switch itself, so that a permission left over
                // from free floating does not carry into a room that forbids it.
                canMoveVertically = canMoveVerticallyOnZeroGravity;
                canMoveVerticallyAndHorizontal = canMoveVerticallyAndHorizontalZG;
            } else {
                canMoveVertically = canMoveVerticallyOnFreeFloating;
                canMoveVerticallyAndHorizontal = canMoveVerticallyAndHorizontalFF;
            }
            // The 2.5D view asks for vertical movement by its raw axis alone; the permission
            // holds there too.
            if (movingVertically && canMoveVertically) {
                currentVerticalSpeed = zeroGravityModeOn ? zeroGravityModeVerticalSpeed
                                                         : freeFloatingModeVerticalSpeed;
                const Transform* pivot = playerCameraTransform.get();
                const Transform* camera = mainCameraTransform.get();
                const Vector3 pivotUp = pivot ? pivot->up() : up;
                const Vector3 cameraRight =
                    camera ? camera->right() : (pivot ? pivot->right() : playerTransformRight);
                // The combined mode adds the vertical part to the normal move. The other mode
                // replaces the move with up and camera right, so the vertical axis stops meaning
                // forward and drives height alone.
                if (canMoveVerticallyAndHorizontal)
                    secondaryMoveInput =
                        secondaryMoveInput + pivotUp * currentVerticalSpeed * verticalInput;
                else
                    secondaryMoveInput = (pivotUp * verticalInput + cameraRight * horizontalInput) *
                                         currentVerticalSpeed;
            }
            // An outside force takes the place of steering for one step and is blended in. With a
            // step of 0.02 and a control value of 10, currentVelocity moves 20% of the way toward
            // it.
            if (externalForceOnAirActive) {
                airMove = externalForceOnAirValue;
                externalForceOnAirActive = false;
                currentVelocity = Vector3::lerp(currentVelocity, airMove,
                                                clamp01(dt * externalForceOnAirControlValue));
            } else {
                const float speed =
                    zeroGravityModeOn
                        ? zeroGravityMovementSpeed * currentZeroGravitySpeedMultiplier
                        : freeFloatingMovementSpeed * currentFreeFloatingSpeedMultiplier;
                const float control =
                    zeroGravityModeOn ? zeroGravityControlSpeed : freeFloatingControlSpeed;
                secondaryMove = secondaryMoveInput * speed;
                currentVelocity =
                    Vector3::lerp(currentVelocity, secondaryMove, clamp01(dt * control));
            }
        } else if (animatorDriven && !wallRunningActive) {
            if (externalForceOnAirActive) {
                airMove = externalForceOnAirValue;
                externalForceOnAirActive = false;
                currentVelocity = Vector3::lerp(currentVelocity, airMove,
                                                clamp01(dt * externalForceOnAirControlValue));
            } else if (!ignoreInputOnAirControlActive) {
                // Starting from the present up speed makes the blend below leave rising and
                // falling unchanged, so only sideways motion is steered.
                airMove = up * along(currentVelocity, up);
                // No steering close to the ground shortly after take-off.
                const bool nearGround =
                    now > lastTimeFalling + 0.5f &&
                    engine::Physics::raycast(transform().position(), -up, 0.6f, layer);
                // When steering is skipped, airMove holds just the up part, so sideways speed
                // eases toward zero instead of being kept.
                if (!nearGround) {
                    Vector3 term = currentMoveInput * airSpeed;
                    if (keepLastMovementInputOnJump) {
                        // For a jump at time 10 with a duration of 1, the take-off direction is
                        // held until 11. If regular control is allowed and an axis is touched, the
                        // current direction replaces the stored one, and it stays in force after
                        // the axis is released.
                        if (now < lastJumpTime + keepLastMovementInputOnJumpDuration) {
                            term = lastMoveInputOnJump * airSpeed;
                            if (allowRegularAirInputControlOnAirAfterJumpDuration &&
                                (rawAxisValues.x != 0 || rawAxisValues.y != 0)) {
                                lastMoveInputOnJump = currentMoveInput;
                                ignoreLastMoveInputOnJump = true;
                                term = currentMoveInput * airSpeed;
                            }
                        } else {
                            // Once the time is up the stored direction is dropped. Without regular
                            // control allowed, the sideways target becomes zero and the jump loses
                            // its forward speed gradually.
                            lastMoveInputOnJump = Vector3::zero();
                            term = allowRegularAirInputControlOnAirAfterJumpDuration
                                       ? currentMoveInput * airSpeed
                                       : Vector3::zero();
                        }
                    }
                    airMove = airMove + term;
                }
                currentVelocity = Vector3::lerp(currentVelocity, airMove, clamp01(dt * airControl));
            }
        }
        // Checked before gravity, because wallRunningActive switches gravity off below; a wall run
        // that starts here is not pulled down in the same pass.
        if (!zeroGravityModeOn && !freeFloatingModeOn) checkIfActivateWallRunningState();

        // Gravity along up, the mass-free extra part on top.
        if (slowingFallInput) {
            slowingFall = true;
            slowingFallInput = false;
        }
        if (!gravityForcePaused && !zeroGravityModeOn && !freeFloatingModeOn &&
            !wallRunningActive && !pauseAllPlayerDownForces &&
            !externalControlBehaviorForAirTypeActive) {
            // The force acts along up, so gravityForce has to be negative to pull down. With -10,
            // a mass of 4 and a multiplier of 2, this line adds -40 and the extra part adds -10. A
            // multiplier of 1 adds nothing extra.
            body->addForce(up * body->mass() * gravityForce);
            extraGravityForce = up * gravityForce * (gravityMultiplier - 1);
            body->addForce(extraGravityForce);
        }

        // Air jump.
        if (doubleJump) {
            const float speed = animatorDriven ? airSpeed : noAnimatorAirSpeed;
            currentVelocity = currentVelocity + currentMoveInput * speed;
            // The up speed has to be removed before the jump power is added. Falling at 6 with a
            // power of 8, the character leaves at 8 with the removal and at only 2 without it.
            if (removeVerticalSpeedOnDoubleJump)
                currentVelocity = currentVelocity - up * along(currentVelocity, up);
            currentVelocity =
                currentVelocity + up * (useNewDoubleJumpPower ? doubleJumpPower : jumpPower);
            // A jump made while a ladder is found does not use up one of the counted jumps.
            if (!ladderFound) jumpsAmount++;
            lastDoubleJumpTime = now;
            if (useEventOnJump) eventOnJump.invoke();
            if (useEventOnDoubleJump) eventOnDoubleJump.invoke();
        }
        doubleJump = false;
    }
    // Taken from the body, not from currentVelocity, and also recorded when the modes above
    // blocked the pass.
    if (fallDamageEnabled) lastFrameAirVelocity = body->velocity().magnitude();
}

void playerController::applyFallSpeedLimit() {
    if (!(useMaxFallSpeed || useMaxFallSpeedExternallyActive) || playerOnGround) return;
    const Vector3 up = playerTransformUp;
    const float v = along(currentVelocity, up);
    if (v >= 0) return;
    // Zero means that no custom limit is set, so maxFallSpeed applies.
    const float limit =
        customMaxFallSpeedExternally != 0 ? customMaxFallSpeedExternally : maxFallSpeed;
    // Taking the absolute value lets the limit be entered with either sign. With a limit of 20 and
    // a fall of -35, clamped is -20 and the next line adds 15 along up, leaving sideways speed
    // alone.
    const float clamped = std::clamp(v, -std::fabs(limit), 100.0f);
    currentVelocity = currentVelocity + up * (clamped - v);
}

void playerController::onAnimatorMove() {
    // Whichever way the pass ends, the running action's root-motion step follows it.
    struct actionStep {
        playerController& c;
        ~actionStep() {
            if (playerActionSystem* a = c.mainPlayerActionSystem.get(); a && a->actionActive)
                a->rootMotionStep();
        }
    } forwardToActions{*this};
    Rigidbody* body = mainRigidbody.get();
    Animator* a = animator.get();
    if (!body || !a) return;
    if (gravityPowerActive || !usingAnimator || useFirstPersonPhysicsInThirdPersonActive) return;
    const float now = engine::Time::time();
    const float dt = engine::Time::deltaTime();
    // Rotation is applied before the ground test, so animated turns also work in the air. The
    // full-body view takes them only when its root-motion option is on.
    if (!fullBodyAwarenessActive || useRootMotionOnFullBodyAwareness)
        body->setRotation(transform().rotation() * a->deltaRotation());
    // In the air the body's velocity is left to the other passes, unless an action that cannot
    // happen on air is running. The dt test protects the division below.
    if (!(playerOnGround || (actionActive && !actionCanHappenOnAir)) || dt <= 0) return;
    characterVelocity = Vector3::zero();
    if (useRootMotionActive || actionActive || forceUseRootMotionActive) {
        // During an action the custom multiplier gives way to moveSpeedMultiplier, unless the
        // option to ignore that is set.
        const float multiplier =
            useCustomMoveSpeedMultiplier &&
                    (!actionActive || ignoreFBACustomMoveSpeedMultiplierOnActionActive)
                ? customMoveSpeedMultiplier
                : moveSpeedMultiplier;
        // The animator gives a distance for the frame, so dividing by its length makes a velocity:
        // 0.05 units in 0.02 seconds is 2.5 per second.
        characterVelocity = a->deltaPosition() * multiplier / dt;
    } else {
        // Running is tested first, then crouching, strafing and walking. The division by walkSpeed
        // undoes the scaling already in the move vector: with walkSpeed 0.5 and a walk speed of 2,
        // speed is 4, and a vector of length 0.5 brings it back to 2.
        float speed;
        if (running)
            speed = crouching ? noRootCrouchRunMovementSpeed
                              : (strafeModeActive ? noRootRunStrafeMovementSpeed
                                                  : noRootSprintMovementSpeed);
        else if (crouching)
            speed = noRootCrouchMovementSpeed;
        else if (strafeModeActive)
            speed = noRootWalkStrafeMovementSpeed;
        else if (walkSpeed < 0.5f)
            speed = noRootWalkMovementSpeed;
        else if (forwardAmount < 0.5f)
            // A zero walk speed has nothing to scale: the walk speed is used as it is.
            speed = walkSpeed > 0 ? noRootWalkMovementSpeed / walkSpeed : noRootWalkMovementSpeed;
        else
            speed = walkSpeed * noRootRunMovementSpeed;
        // Turning slows the character: at speed 5, with currentMovementSpeed 2 and a turn of 0.5,
        // the result is 4.
        if (!strafeModeActive) speed -= currentMovementSpeed * std::fabs(turnAmount);
        // For 0.2 seconds after lastTimeGround the goal is zero. The easing below turns that into
        // a short slowdown, not a dead stop.
        if (now < lastTimeGround + 0.2f) speed = 0;
        currentNoRootMovementSpeed = speed;
        lerpNoRootMovementSpeed +=
            (speed - lerpNoRootMovementSpeed) * clamp01(dt * noRootRunMovementSpeed);
        characterVelocity = currentMoveInput * lerpNoRootMovementSpeed;
        // The locked-camera vector replaces the usual one. It is capped by the goal speed, not the
        // eased one, so an eased value still above the goal cannot carry the character past it.
        if (!usedByAI && lockedCameraActive && useRelativeMovementToLockedCamera)
            characterVelocity = Vector3::clampMagnitude(
                lockedCameraMoveInput * lerpNoRootMovementSpeed, currentNoRootMovementSpeed);
    }
    // Root-motion velocity replaces the velocity that the physics step wrote.
    Vector3 v = characterVelocity;
    if (addExtraCharacterVelocityActive) v = v + currentExtraCharacterVelocity;
    // This works on world y after the extra velocity is added, so a downward extra is also cut
    // during such an action.
    if (actionActive && !allowDownVelocityDuringAction && v.y < 0) v.y = 0;
    body->setVelocity(v);
    currentVelocityChangeMagnitude = v.magnitude();
}

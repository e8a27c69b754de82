/*
 * Carries the character along a Bezier spline by advancing `progress`, the spline parameter, and
 * writing the matching point to the body. `setRailSystemActivestate` switches the ride on and off;
 * switching on calls `calculateMovementDirection`, which finds the nearest point, picks a
 * direction and starts a glide onto the rail. `updateControllerBehavior` does nothing until that
 * glide clears `adjustingPlayerToRail`. A reversal during the ride goes through the same
 * calculation and glide. The ride ends past the spline's end or with a jump, and both switch the
 * ride off before pushing the character away.
 */
#include "src/locomotion/railsAndBeams/railSystem.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/headTrack.h"
#include "src/character/controller/playerController.h"
#include "src/core/utils/BezierSpline.h"

const engine::MessageTable* railSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setRailSystemActivestate", &railSystem::setRailSystemActivestate)
            .add("inputChangeTurboState", &railSystem::inputChangeTurboState)
            .add("setCanUseTurboPausedState", &railSystem::setCanUseTurboPausedState)
            .add("setRailEnabledState", &railSystem::setRailEnabledState)
            .add("setCanChangeDirectionEnabledState",
                 &railSystem::setCanChangeDirectionEnabledState)
            .add("setOriginalCanChangeDirectionEnabled",
                 &railSystem::setOriginalCanChangeDirectionEnabled)
            .add("setCurrentBezierDuration", &railSystem::setCurrentBezierDuration);
    return &table;
}

void railSystem::start() {
    originalCanChangeDirectionEnabled = canChangeDirectionEnabled;
    setUpLinks();
}

void railSystem::setRailEnabledState(bool state) {
    // The ride must be ended before the flag is cleared, because `setRailSystemActivestate`
    // returns at once when the rail is disabled.
    if (!state && railSystemActive) setRailSystemActivestate(false);
    railSystemEnabled = state;
}

// A positive input forces forward travel, a negative one backward, and 0 lets the character's
// facing decide.
void railSystem::calculateMovementDirection(float inputDirection) {
    BezierSpline* spline = currentSpline.get();
    engine::Transform* body = playerTransform.get();
    if (!spline || !body) return;
    progress = 0;
    progressTarget = 1;
    const Vector3 position = body->position();
    // `position` is a copy taken before the glide starts, so the scan below measures from where
    // the character stood.
    adjustPlayerToRailOnStart(spline->FindNearestPointTo(position, 100, 30, 0.025f));
    // The parameter of the nearest point: the first strictly nearest sample.
    const float stepSize = BezierSpline::AccuracyToStepSize(100);
    float best = std::numeric_limits<float>::infinity();
    // Squared distances are enough for a comparison. The scan stops short of 1, so the far end
    // itself is never picked as the start.
    for (float t = 0; t < 1; t += stepSize) {
        const float distance = (spline->GetPoint(t) - position).sqrMagnitude();
        if (distance < best) {
            best = distance;
            progress = t;
        }
    }
    lookDirection = spline->GetDirection(progress);
    const Vector3 up = body->up();
    // Both directions are flattened onto the body's own ground plane, so the slope of the rail
    // does not count. Facing 30 degrees off the rail direction means forward, 150 means backward,
    // and exactly 90 also means backward.
    const float angle = Vector3::angle(Vector3::projectOnPlane(body->forward(), up),
                                       Vector3::projectOnPlane(lookDirection, up));
    movingForward = angle < 90;
    if (showDebugPrint)
        Debug::log(std::string(movingForward ? "True" : "False") + " " + std::to_string(progress) +
                   " " + std::to_string(angle));
    // `progressTarget` must agree with `movingForward`: 1 for forward, 0 for backward. Otherwise
    // the end check would stop the ride on its first step.
    if (inputDirection > 0) {
        movingForward = true;
    } else if (inputDirection < 0) {
        movingForward = false;
        progressTarget = 0;
    } else if (!movingForward) {
        progressTarget = 0;
    }
    // Zero means no halt is pending, so a reversal carried out here also ends its own halt.
    // Restarting `lastTimeDirectionChanged` makes the minimum wait count from now, on a fresh
    // start as well as after a reversal.
    lastTimeReverseMovementDirectionInput = 0;
    lastTimeDirectionChanged = engine::Time::time();
    activateReverseDirectionActive = false;
}

// First person does not count as aiming, so there the body keeps turning along the rail and
// direction changes stay possible.
bool railSystem::aimingOnRail() const {
    const playerController* motor = mainPlayerController.get();
    return motor && !motor->isPlayerOnFirstPerson() &&
           (motor->isPlayerAiming() || motor->usingFreeFireMode) &&
           !motor->checkToKeepWeaponAfterAimingWeaponFromShooting;
}

void railSystem::clearAimingFlags() {
    // The motor's flags are reset only if this ride set them, so values set elsewhere are left
    // alone.
    if (!turnAndForwardAnimatorValuesPaused) return;
    if (playerController* motor = mainPlayerController.get()) {
        motor->turnAndForwardAnimatorValuesPaused = false;
        motor->rotateInCameraDirectionOnAirOnExternalActionActive = false;
    }
    turnAndForwardAnimatorValuesPaused = false;
}

void railSystem::updateControllerBehavior() {
    playerController* motor = mainPlayerController.get();
    engine::Transform* body = playerTransform.get();
    BezierSpline* spline = currentSpline.get();
    // The glide task also writes the body's position, so stepping has to wait until it is done.
    if (!railSystemActive || movementOnRailPausedDebug || adjustingPlayerToRail || !motor ||
        !body || !spline)
        return;
    const float now = engine::Time::time();
    const float step = engine::Time::fixedDeltaTime();
    // The turbo follows the running input whatever `turboEnabled` says.
    if (motor->running != turboActive) enableOrDisableTurbo(motor->running);
    // `duration` is the time for the whole spline, from 0 to 1. Anything that multiplies it above
    // 1 slows the ride.
    float duration = bezierDuration;
    // A turbo speed of 0 or less would stop or reverse the grind: it is refused and the turbo
    // keeps the rail's own speed.
    if (turboActive && turboSpeed > 0) {
        // With a `bezierDuration` of 10 and a turbo speed of 2, the full traversal takes 5
        // seconds.
        duration /= turboSpeed;
    } else if (turboActive && !turboSpeedRefused) {
        turboSpeedRefused = true;
        Debug::logWarning("Rail turbo speed is not above 0; the turbo keeps the rail's speed");
    }
    if (adjustSpeedBasedOnInclination) {
        const float slope =
            Vector3::signedAngle(body->up(), motor->getCurrentNormal(), body->right());
        float target = 1;
        // Slopes within the minimum difference keep the target at 1, so small bumps do not alter
        // the speed.
        if (std::fabs(slope) > minInclinationDifferenceToAffectSpeed)
            target = slope < 0 ? speedMultiplierOnInclinationDown : speedMultiplierOnInclinationUp;
        // Eases towards the target; the clamp keeps a large step from overshooting it.
        currentInclinationSpeed =
            Mathf::lerp(currentInclinationSpeed, target,
                        Mathf::clamp01(speedMultiplierOnInclinationLerp * step));
        // The multiplier acts on time, not speed: 0.5 turns 10 seconds into 5 and quickens the
        // ride, while 1.5 gives 15 and slows it.
        duration *= currentInclinationSpeed;
    }
    const bool aiming = aimingOnRail();
    playerCamera* camera = mainPlayerCamera.get();
    if (aiming) {
        // The multiplier stretches the traversal time; 0 or less would stop or reverse the grind,
        // so it is refused and aiming keeps the rail's own speed.
        if (speedOnAimMultiplier > 0) {
            currentAimSpeedMultipler = speedOnAimMultiplier;
        } else {
            currentAimSpeedMultipler = 1;
            if (!aimMultiplierRefused) {
                aimMultiplierRefused = true;
                Debug::logWarning(
                    "Rail speed on aim multiplier is not above 0; aiming keeps the rail's speed");
            }
        }
        // Set once on the first aiming step; `clearAimingFlags` uses the local copy to know that
        // it has something to undo.
        if (!turnAndForwardAnimatorValuesPaused) {
            motor->turnAndForwardAnimatorValuesPaused = true;
            motor->rotateInCameraDirectionOnAirOnExternalActionActive = true;
            turnAndForwardAnimatorValuesPaused = true;
        }
        // The shake is stopped once, after firing has paused. A last shot at 5.0 keeps the flag
        // set until 5.2, and the first step from then on stops the shake and clears it.
        if (now < motor->lastTimeFiring + 0.2f) {
            resetCameraShakeActive = true;
        } else if (resetCameraShakeActive) {
            if (camera) camera->stopShakeCamera();
            resetCameraShakeActive = false;
        }
    } else {
        currentAimSpeedMultipler = 1;
        if (turnAndForwardAnimatorValuesPaused) {
            clearAimingFlags();
            if (camera) camera->stopShakeCamera();
        }
        const Vector2 raw = motor->getRawAxisValues();
        if (canChangeDirectionEnabled && raw != Vector2::zero()) {
            const Vector3 move = motor->getCurrentForwardDirection() * raw.y +
                                 motor->getCurrentRightDirection() * raw.x;
            const Vector3 up = body->up();
            const float angle = Vector3::angle(Vector3::projectOnPlane(move, up),
                                               Vector3::projectOnPlane(body->forward(), up));
            // Input pointing more than 90 degrees away from the body's forward asks for a
            // reversal: 120 does, 60 does not. The minimum wait keeps held input from flipping the
            // direction back and forth.
            if (angle > 90 && now > lastTimeDirectionChanged + minWaitToChangeDirection) {
                reverseDirectionValue = movingForward ? -1.0f : 1.0f;
                // The reversal is only scheduled here. The same time stamp starts both the delay
                // before it and the halt below.
                activateReverseDirectionActive = true;
                lastTimeReverseMovementDirectionInput = now;
                lastTimeDirectionChanged = now;
            }
        }
    }
    // The comparison is strict, so even with a delay of 0 the reversal happens on a later step
    // than the input.
    if (activateReverseDirectionActive &&
        now > lastTimeReverseMovementDirectionInput + delayToReverseDirection)
        calculateMovementDirection(reverseDirectionValue);

    bool advance = true;
    bool halted = false;
    if (lastTimeReverseMovementDirectionInput > 0) {
        // Until the resume delay has passed, the character either slides on with a changed
        // duration or stands still. A reversal carried out above has already zeroed the time
        // stamp, so with a reverse delay of 0.3 and a resume delay of 1 the halt ends after about
        // 0.3 seconds.
        if (now < lastTimeReverseMovementDirectionInput + delayToResumeMovementOnReverseDirection) {
            halted = true;
            if (reduceSlideSpeedOnReversingDirection)
                duration *= reduceSlideSpeedOnReversingDirectionMultiplier;
            else
                advance = false;
        } else {
            lastTimeReverseMovementDirectionInput = 0;
        }
    }
    // Done before the early return, so the turbo pose also eases out while the character stands
    // still.
    if (engine::Animator* animator = mainAnimator.get())
        animator->setFloat(horizontalAnimatorID, turboActive && !halted ? 1.0f : 0.0f,
                           inputLerpSpeed, step);
    if (!advance) return;

    // Aiming stretches the traversal time, so the grind slows.
    const float delta = step / (duration * currentAimSpeedMultipler);
    // Not clamped: `progress` can pass 0 or 1 by one step before the check at the end stops the
    // ride.
    progress += movingForward ? delta : -delta;
    const Vector3 point = spline->GetPoint(progress);
    body->setPosition(point);
    const bool fba = camera && camera->isFullBodyAwarenessActive();
    engine::Transform* view = playerCameraTransform.get();
    if (fba && view) view->setPosition(point);
    lookDirection = spline->GetDirection(progress);
    // The spline's direction is negated for backward travel so that the character faces the way it
    // moves.
    if (!movingForward) lookDirection = -lookDirection;
    // While aiming, the rotation is left alone so that the ride does not pull the character off
    // its aim. With full-body awareness on, the camera rig is turned instead of the body.
    if (!aiming) {
        engine::Transform* turned = fba && view ? view : body;
        turned->setRotation(Quaternion::lerp(turned->rotation(),
                                             Quaternion::lookRotation(lookDirection, Vector3::up()),
                                             step * lookDirectionSpeed));
    }
    // This comes last because ending the ride changes the state that the lines above rely on.
    if ((movingForward && progress > progressTarget) ||
        (!movingForward && progress < progressTarget))
        stopRail();
}

void railSystem::stopRail() {
    engine::Transform* body = playerTransform.get();
    if (!body) return;
    // Read before switching off, since that can start turning the character upright. Only the z
    // and y parts of `endOfSurfaceImpulse` are used, along these two directions.
    const Vector3 forward = body->forward(), up = body->up();
    setRailSystemActivestate(false);
    setImpulseForce(forward * endOfSurfaceImpulse.z + up * endOfSurfaceImpulse.y, false);
}

void railSystem::setJumpActive(Vector3 newImpulseOnJumpAmount) {
    playerController* motor = mainPlayerController.get();
    engine::Transform* body = playerTransform.get();
    if (!railSystemActive || !motor || !body) return;
    // The ride is ended first, so that the jump acts on a character no longer held to the spline.
    setRailSystemActivestate(false);
    jumpAlongBody(*motor, *body, newImpulseOnJumpAmount);
}

// The unnamed flag has no effect; the push is the same for either value.
void railSystem::setImpulseForce(Vector3 forceAmount, bool) {
    pushOffPath(forceAmount, maxVelocityChangeOnJump);
}

void railSystem::setRailSystemActivestate(bool state) {
    playerController* motor = mainPlayerController.get();
    // A request for the current state is dropped, so the handover below runs once per change and
    // its events do not repeat.
    if (!motor || !railSystemEnabled || state == railSystemActive ||
        motor->isUseExternalControllerBehaviorPaused())
        return;
    // Displacing the current behaviour is tried last, after the other checks have passed, so a
    // dead character's request leaves that behaviour alone.
    if (state && (motor->isPlayerDead() || !displaceCurrentBehavior(*motor))) return;

    // Set before the events are invoked, so listeners see the new state and a repeated request
    // from one of them returns at once.
    railSystemActive = state;
    setBehaviorCurrentlyActiveState(state);
    setCurrentPlayerActionSystemCustomActionCategoryID();
    if (showDebugPrint) Debug::log(std::string("Setting state as ") + (state ? "True" : "False"));

    motor->setExternalControlBehaviorForAirTypeActiveState(state);
    if (state)
        suspendMotorGroundCheck(*motor);
    else
        resumeMotorGroundCheck(*motor);
    motor->setOnGroundAnimatorIDValue(false);
    motor->update2_5dClampedPositionPaused = state;
    motor->setAddExtraRotationPausedState(state);
    motor->setIgnoreExternalActionsActiveState(state);
    motor->setFootStepManagerState(state);

    handOverMotor(*motor, state);
    engine::Transform* body = playerTransform.get();
    // Turning upright is needed only on leaving, when the body is still tilted against the surface
    // normal. A new ride cancels the turn when its glide starts.
    if (!state && body && body->up() != motor->getCurrentNormal()) resetPlayerRotation();

    (state ? eventBeforeActivatingState : eventBeforeDeactivatingState).invoke();
    motor->setFallDamageCheckPausedState(state);
    if (state) {
        eventOnStateEnabled.invoke();
    } else {
        eventOnStateDisabled.invoke();
        // The turbo ends with the ride, so it does not carry over into the next one. Its end event
        // follows the disabled event.
        if (turboActive) enableOrDisableTurbo(false);
    }
    if (::headTrack* look = mainHeadTrack.get()) look->setExternalHeadTrackPauseActiveState(state);
    motor->stopShakeCamera();
    playerCamera* camera = mainPlayerCamera.get();
    if (camera) camera->setPausePlayerCameraViewChangeState(state);
    motor->setLastTimeFalling();

    engine::Animator* animator = mainAnimator.get();
    if (state) {
        calculateMovementDirection(0);
        if (animator) {
            animator->setInteger(actionIDAnimatorID, actionID);
            animator->setBool(externalControlleBehaviorActiveAnimatorID, true);
        }
    } else {
        // Leaving in the middle of the glide, for example by jumping, must stop the task, or it
        // would keep pulling the body back to the rail.
        stopAdjustPlayerToRailOnStartCoroutine();
        if (animator) {
            animator->setBool(externalControlleBehaviorActiveAnimatorID, false);
            animator->setInteger(actionIDAnimatorID, 0);
        }
    }
    isFirstPersonActive = motor->isPlayerOnFirstPerson();
    if (!isFirstPersonActive && setNewCameraStateOnThirdPerson && camera)
        swapThirdPersonCameraState(*camera, state, newCameraStateOnThirdPerson,
                                   previousCameraState);
    // Runs on both switches, so that aiming, slope and shake leftovers from one ride do not reach
    // the next.
    clearAimingFlags();
    currentInclinationSpeed = 1;
    resetCameraShakeActive = false;
}

void railSystem::adjustPlayerToRailOnStart(Vector3 initialPosition) {
    // The earlier glide and the upright turn are both stopped, as they would compete with the new
    // glide over the character's transform.
    stopAdjustPlayerToRailOnStartCoroutine();
    stopResetPlayerRotationCoroutine();
    // Set before the task starts. The task may finish at once and clear the flag, and setting it
    // afterwards would block the ride's steps.
    adjustingPlayerToRail = true;
    adjustPlayerToRailCoroutine = startTask(adjustToRailTask(initialPosition));
}

void railSystem::stopAdjustPlayerToRailOnStartCoroutine() {
    stopTask(adjustPlayerToRailCoroutine);
    // A stopped task never reaches its own last line, so the flag has to be cleared here.
    adjustingPlayerToRail = false;
}

engine::Task railSystem::adjustToRailTask(Vector3 target) {
    engine::Transform* body = playerTransform.get();
    // A speed of 0 or less skips the glide, and the next ride step puts the character straight
    // onto the spline.
    if (!body || adjustPlayerToRailSpeed <= 0) {
        adjustingPlayerToRail = false;
        co_return;
    }
    // A distance of 2 at speed 4 gives a glide of 0.5 seconds.
    const float duration = Vector3::distance(body->position(), target) / adjustPlayerToRailSpeed;
    float t = 0, elapsed = 0;
    // The transform is fetched again after each wait, because it may have gone in the meantime.
    while ((body = playerTransform.get())) {
        const float dt = engine::Time::deltaTime();
        // A distance of 0 gives a duration of 0; `t` then jumps to 1 instead of dividing by zero.
        t += duration > 0 ? dt / duration : 1;
        elapsed += dt;
        // Spherical interpolation of positions, as the path data was authored against.
        body->setPosition(Vector3::slerp(body->position(), target, t));
        // Ends within 0.01 of the target, or one second past the planned time, so that a body held
        // back by something else cannot keep the ride waiting forever.
        if (Vector3::distance(body->position(), target) < 0.01f || elapsed > duration + 1) break;
        co_await engine::nextFrame();
    }
    adjustingPlayerToRail = false;
}

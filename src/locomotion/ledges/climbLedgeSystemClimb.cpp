// Leaving the hang: climbing up onto the ledge (input toward the wall, automatically, or when
// ground is felt underfoot), letting go (input away from the wall) or jumping off.
#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/input/playerInputManager.h"
#include "src/locomotion/ledges/climbLedgeSystem.h"

using engine::Time;

namespace {
// Two vectors count as equal when they lie less than 0.00001 apart, since the squared distance is
// compared: a gap of 0.00002 squares to 4e-10 and fails.
bool equalVectors(Vector3 a, Vector3 b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}
}  // namespace

// One step of the hang. It first serves a climb already under way, then reads the input that may
// start a climb or a drop. The result is false just on the step where the climb time has run out
// and resumePlayer() was called; a drop started here still returns true.
bool climbLedgeSystem::hangingStep() {
    playerController* motor = playerControllerManager.get();
    const float now = Time::time();
    const bool worldUp = equalVectors(motor->getCurrentNormal(), Vector3::up());

    // Asked again on each step of the climb window, because MatchTarget() turns the request down
    // while the animator is blending or already matching.
    if (!firstPersonActive && worldUp && now < lastTimeClimbLedge + timeToClimbLedgeThirdPerson &&
        rootMotionClimb())
        if (engine::Transform* zone = climbLedgZone.get())
            MatchTarget(zone->position() + forward() * handOffset, zone->rotation(),
                        static_cast<int>(engine::AvatarTarget::RightHand), matchMaskValue,
                        matchMaskRotationValue, matchStartValue, matchEndValue);

    // While no climb or drop has begun, the third-person body is held at its target rotation,
    // except during the move to the hold point.
    if (!activateClimbAction) {
        if (!firstPersonActive && !adjustingToSurfaceToGrabInProcess)
            playerTransform->setEulerAngles(playerTargetRotation);
    } else if (canStartToClimbLedge) {
        // The climb ends by the clock, not by the body's arrival: with a climb time of 1.2 s, a
        // climb started at 10.0 ends on the first step after 11.2. A drop also sets
        // activateClimbAction, so canStartToClimbLedge is what marks a real climb here.
        const float climbTime =
            firstPersonActive ? timeToClimbLedgeFirstPerson : timeToClimbLedgeThirdPerson;
        if (now > lastTimeClimbLedge + climbTime) {
            resumePlayer();
            return false;
        }
    }

    // finishGrab() stamps lastTimeHoldOnEdge, so a stick still pushed from the jump does not
    // trigger a climb at once. With a wait of 0.5 s, a grab at 5.0 ignores input up to and
    // including 5.5.
    if (activateClimbAction || now <= lastTimeHoldOnEdge + minWaitToClimbAfterHoldOnLedge)
        return true;
    // The radius also serves as the cast length, so the sphere reaches twice the radius below the
    // body's position: 0.3 probes 0.6 down.
    if (climbIfSurfaceFoundBelowPlayer) {
        engine::RaycastHit below;
        surfaceBelowPlayerDetected = engine::Physics::sphereCast(
            transform().position(), raycastRadiusToCheckSurfaceBelowPlayer, -up(), below,
            raycastRadiusToCheckSurfaceBelowPlayer, layerMaskToCheck.value,
            engine::QueryTriggerInteraction::Ignore);
    }
    // Without an input manager the axis is zero, which still leaves the automatic climb and the
    // ground probe working.
    const Vector2 axis = playerInput ? playerInput->getPlayerRawMovementAxis() : Vector2::zero();
    if (axis.sqrMagnitude() > 0) {
        const Vector3 move =
            motor->currentForwardDirection * axis.y + motor->currentRightDirection * axis.x;
        // With the motor's directions aligned to the character's, stick (1, 1) gives 45 degrees
        // and asks for a climb, while (0, -1) gives 180 and asks to let go. An angle of exactly 90
        // counts as away.
        const float directionAngle = Vector3::signedAngle(move, forward(), up());
        if (std::fabs(directionAngle) < 90) {
            if (canClimbCurrentLedgeZone) climbLedgeActionActivated = true;
        } else {
            loseLedgeActionActivated = true;
        }
    }
    if (canClimbCurrentLedgeZone &&
        (firstPersonActive ? autoClimbInFirstPerson : autoClimbInThirdPerson))
        climbLedgeActionActivated = true;
    // Climbing is tested first, so it wins when both a climb and a drop are requested.
    if (climbLedgeActionActivated || surfaceBelowPlayerDetected)
        startClimbLedgeAction();
    else if (loseLedgeActionActivated)
        startLoseLedgeAction();
    return true;
}

// Starts the climb and picks what carries the body: the animation's root motion, or the scripted
// climbMove(). The end is left to hangingStep(), which measures from lastTimeClimbLedge.
void climbLedgeSystem::startClimbLedgeAction() {
    if (!canClimbCurrentLedgeZone) return;
    playerController* motor = playerControllerManager.get();
    motor->setApplyRootMotionAlwaysActiveState(true);
    stopAdjustHoldOnLedge();
    adjustingToSurfaceToGrabInProcess = true;
    // The override outlasts the third-person climb by half a second: a climb of 1.0 s asks for 1.5
    // s.
    motor->overrideOnGroundAnimatorValue(timeToClimbLedgeThirdPerson + 0.5f);
    lastTimeClimbLedge = Time::time();
    activateClimbAction = true;
    canStartToClimbLedge = true;
    if (firstPersonActive) {
        climbLedgeOnFirstPersonMovement();
    } else {
        if (Animator* a = animator.get())
            a->setInteger(Animator::stringToHash(actionIDAnimatorName), climbLedgeActionID);
        // Root motion is to move the body from here, so it must not stay kinematic.
        if (Rigidbody* body = mainRigidbody.get()) body->setIsKinematic(false);
        const bool worldUp = equalVectors(motor->getCurrentNormal(), Vector3::up());
        // hangingStep() matches the hand to the ledge only when the normal is world up, so on
        // other orientations the scripted move takes over. With forward (0, 0, 1) and up (1, 0,
        // 0), a climb point at (4, 0, 1) moves to (4.15, 0, 0.5).
        if (!worldUp) {
            if (engine::Transform* zone = climbLedgZone.get())
                zone->setPosition(zone->position() - forward() * 0.5f + up() * 0.15f);
            // Must be set before the move starts, as climbMove() reads it once to choose its speed
            // and then clears it.
            activatingManualMatchTargetPosition = true;
            climbLedgeOnFirstPersonMovement();
        } else if (!rootMotionClimb()) {
            // No climb animation to carry the body: the kinematic scripted move does it.
            if (Rigidbody* body = mainRigidbody.get()) body->setIsKinematic(true);
            climbLedgeOnFirstPersonMovement();
        }
    }
    if (useEvents) eventOnStartLedgeClimb.invoke();
}

// Used by third-person climbs too. A running move is stopped first so that two tasks do not pull
// the body at once.
void climbLedgeSystem::climbLedgeOnFirstPersonMovement() {
    stopClimbLedgeOnFirstPersonMovement();
    climbMoveTask = startTask(climbMove());
}

void climbLedgeSystem::stopClimbLedgeOnFirstPersonMovement() {
    stopTask(climbMoveTask);
}

// Moves the body to the climb point over several frames. Without a climb point the target is the
// body's own position, and the task ends in its first pass.
engine::Task climbLedgeSystem::climbMove() {
    engine::Transform& body = *playerTransform;
    engine::Transform* zone = climbLedgZone.get();
    // The climb point is read each frame: on a moving ledge it rides along with the ledge.
    Vector3 target = zone ? zone->position() : body.position();
    float speed = climbLedgeSpeedFirstPerson;
    if (activatingManualMatchTargetPosition) {
        activatingManualMatchTargetPosition = false;
        speed *= 0.25f;
    }
    // Fixed from the starting distance, even if the ledge moves later. A speed of zero gives
    // duration 0, which makes the fraction 1 at once and puts the body straight on the target.
    const float duration = speed > 0 ? Vector3::distance(body.position(), target) / speed : 0;
    float fraction = 0, elapsed = 0;
    for (;;) {
        const float dt = Time::deltaTime();
        if (zone) target = zone->position();
        fraction += duration > 0 ? dt / duration : 1.0f;
        // Interpolating from the current position with a growing fraction closes the gap ever
        // faster. For 2 units at speed 4 the duration is 0.5 s; with 0.1 s frames the fractions
        // 0.2, 0.4 and 0.6 leave 1.6, 0.96 and 0.384 units.
        body.setPosition(Vector3::lerp(body.position(), target, std::min(1.0f, fraction)));
        elapsed += dt;
        // The body may stop up to 0.03 short of the target. The time limit ends the task even if
        // the body never gets that close.
        if (Vector3::distance(body.position(), target) < 0.03f || elapsed > duration + 1) break;
        co_await engine::nextFrame();
    }
}

void climbLedgeSystem::MatchTarget(Vector3 matchPosition, Quaternion matchRotation, int target,
                                   Vector3 weightMask, float rotationWeight,
                                   float normalisedStartTime, float normalisedEndTime) {
    Animator* a = animator.get();
    if (!a || a->isMatchingTarget() || a->isInTransition(baseLayerIndex)) return;
    const float t = a->getCurrentAnimatorStateInfo(baseLayerIndex).normalizedTime;
    // The whole part of the normalized time is dropped, leaving progress within the current cycle:
    // 2.35 becomes 0.35.
    const float progress = std::clamp(t - std::floor(t), 0.0f, 1.0f);
    // Past the end of the match window there is nothing left to match: with an end of 0.6,
    // progress 0.7 is skipped.
    if (progress > normalisedEndTime) return;
    a->matchTarget(matchPosition, matchRotation, static_cast<engine::AvatarTarget>(target),
                   engine::MatchTargetWeightMask{weightMask, rotationWeight}, normalisedStartTime,
                   normalisedEndTime);
}

// Lets go with a push of 10 units per second along the character's down. It acts on a ledge hang
// only, as a grab by enableOrDisableGrabToSurfaceState() clears climbingLedge.
void climbLedgeSystem::startLoseLedgeAction() {
    if (!climbingLedge) return;
    activateClimbAction = true;
    const Vector3 drop = up() * -10.0f;
    playerController* motor = playerControllerManager.get();
    if (motor) motor->currentVelocity = drop;
    resumePlayer();
    // The motor reads its working velocity back from the body each step, and the body was
    // kinematic while hanging: the drop is handed to the body once it moves freely again.
    if (motor) motor->currentVelocity = drop;
    if (Rigidbody* body = mainRigidbody.get()) body->setVelocity(drop);
    if (useEvents) eventOnLedgeLose.invoke();
}

// Jumps from a ledge or a grabbed surface, but not once a climb or drop has begun.
void climbLedgeSystem::inputJumpOnHoldLedge() {
    if (!climbLedgeActive || !canJumpWhenHoldLedge || !(climbingLedge || grabbingSurface) ||
        activateClimbAction)
        return;
    // The release must come before the jump, because a kinematic body does not respond to forces.
    resumePlayer();
    playerController* motor = playerControllerManager.get();
    const Vector2 axis = playerInput ? playerInput->getPlayerRawMovementAxis() : Vector2::zero();
    if (checkMoveInputDirectionOnJump && axis.sqrMagnitude() > 0) {
        const Vector3 move =
            motor->currentForwardDirection * axis.y + motor->currentRightDirection * axis.x;
        // Input straight to the side, at exactly 90 degrees, still gives the upward jump below.
        if (std::fabs(Vector3::signedAngle(move, forward(), up())) > 90) {
            note(
                "pressing in opposite direction to grabbed surface, jumping in opposite "
                "direction");
            currentDirectionToRotatePlayer = -forward();
            playerCamera* camera = mainPlayerCamera.get();
            engine::Transform* rig = cameraRigTransform.get();
            // In first person the jump follows the view once it is turned more than 45 degrees
            // from the wall: a view 120 degrees round sets the direction, one at 30 leaves it
            // straight back.
            if (camera && rig && camera->isFirstPersonActive() &&
                std::fabs(Vector3::signedAngle(rig->forward(), forward(), up())) > 45)
                currentDirectionToRotatePlayer = rig->forward();
            // The upward half is added before scaling, so with direction (0, 0, -1) and a force of
            // 10 the jump is (0, 5, -10), a little longer than the setting.
            jumpOffTheLedge((currentDirectionToRotatePlayer + up() * 0.5f) *
                            jumpForceWhenHoldLedgeOnOppositeDirection);
            rotateCharacterOnJump();
            if (useEvents) eventOnLedgeJump.invoke();
            return;
        }
    }
    jumpOffTheLedge(up() * jumpForceWhenHoldLedge);
    if (useEvents) eventOnLedgeJump.invoke();
}

void climbLedgeSystem::jumpOffTheLedge(Vector3 force) {
    playerController* motor = playerControllerManager.get();
    if (!motor) return;
    motor->useJumpPlatform(force, jumpForceMode);
    // The body takes the velocity change at the next physics step; the motor's working
    // velocity holds it from now, so the motor's step does not write the hang's stillness back
    // over it. The body's velocity is not set as well: the change would then come on top of it
    // and launch the jump at twice its force.
    if (jumpForceMode != engine::ForceMode::VelocityChange) return;
    motor->currentVelocity = force;
}

void climbLedgeSystem::rotateCharacterOnJump() {
    stopRotateCharacterOnJump();
    turnTask = startTask(turnAfterJump());
}

void climbLedgeSystem::stopRotateCharacterOnJump() {
    stopTask(turnTask);
}

// Turns the camera rig in first person, or the player when there is no rig or in third person,
// toward the direction the jump chose. The rotation speed must be above zero: 1 gives a nominal
// 0.5 s, 2 gives 0.25 s.
engine::Task climbLedgeSystem::turnAfterJump() {
    playerCamera* camera = mainPlayerCamera.get();
    const bool firstPerson = camera && camera->isFirstPersonActive();
    const float duration =
        0.5f / (firstPerson ? jumpRotationSpeedFirstPerson : jumpRotationSpeedThirdPerson);
    engine::Transform* turned =
        firstPerson && cameraRigTransform ? cameraRigTransform.get() : playerTransform.get();
    if (!turned) co_return;
    const Quaternion target =
        Quaternion::lookRotation(currentDirectionToRotatePlayer, turned->up());
    float fraction = 0, elapsed = 0;
    for (;;) {
        const float dt = Time::deltaTime();
        fraction += dt / duration;
        // Like climbMove(), this starts from the current value with a growing fraction, so the
        // turn speeds up toward its end.
        turned->setRotation(Quaternion::slerp(turned->rotation(), target, fraction));
        elapsed += dt;
        if (Quaternion::angle(turned->rotation(), target) < 0.2f || elapsed > duration + 1) break;
        co_await engine::nextFrame();
    }
}

// The latest call wins, even if it is shorter: a 3 s pause begun at 10 and followed by a 1 s pause
// at 11 ends at 12.
void climbLedgeSystem::setClimbLedgeActionPausedStateWithDuration(float pauseDuration) {
    stopClimbLedgeActionPause();
    pauseTask = startTask(pauseFor(pauseDuration));
}

// Cancels the timer alone. The flags are cleared by the last lines of pauseFor(), which a stopped
// task does not reach.
void climbLedgeSystem::stopClimbLedgeActionPause() {
    stopTask(pauseTask);
}

engine::Task climbLedgeSystem::pauseFor(float seconds) {
    climbLedgeActionPaused = true;
    avoidPlayerGrabLedge = true;
    co_await engine::waitForSeconds(seconds);
    climbLedgeActionPaused = false;
    avoidPlayerGrabLedge = false;
}

/*
 * Walks a character along a list of waypoints, keeping a target index that moves up or down the
 * list with the sign of the input. Activation takes over the motor, then getOnPath picks segment
 * and heading and starts a task that brings the body onto the path; updateControllerBehavior waits
 * until that task clears its flag. The path end, the two fall timers and a jump leave through
 * setMovementSystemActivestate(false), which runs before any impulse is given. Path and parent
 * have to be set before activation, because it reads both.
 */
#include "src/locomotion/railsAndBeams/walkOnBalanceSystem.h"

#include <cmath>
#include <limits>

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
#include "src/locomotion/groundModes/simpleWaypointSystem.h"

namespace {
// The angle between two directions seen from above the character (about `up`).
float flatAngle(Vector3 a, Vector3 b, Vector3 up) {
    // Flattening both directions first drops the slope of the beam, so only the heading is
    // compared. The result has no sign and runs from 0 to 180, which the tests against 90 in
    // getOnPath rely on.
    return Vector3::angle(Vector3::projectOnPlane(a, up), Vector3::projectOnPlane(b, up));
}
}  // namespace

const engine::MessageTable* walkOnBalanceSystem::messageTable() const {
    // Built on the first call from the base table plus these entries. Being static, it outlives
    // the call, so the returned pointer stays valid.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setMovementSystemActivestate", &walkOnBalanceSystem::setMovementSystemActivestate)
            .add("inputChangeTurboState", &walkOnBalanceSystem::inputChangeTurboState)
            .add("setCanUseTurboPausedState", &walkOnBalanceSystem::setCanUseTurboPausedState)
            .add("setMovementEnabledState", &walkOnBalanceSystem::setMovementEnabledState)
            .add("setJumpOnEndState", &walkOnBalanceSystem::setJumpOnEndState);
    return &table;
}

void walkOnBalanceSystem::start() {
    setUpLinks();
}

void walkOnBalanceSystem::setMovementEnabledState(bool state) {
    // The walk is ended before the flag drops, because setMovementSystemActivestate ignores every
    // call while systemEnabled is false. The other order would leave the character on the path.
    if (!state && movementSystemActive) setMovementSystemActivestate(false);
    systemEnabled = state;
}

void walkOnBalanceSystem::setCurrentWaypoint(simpleWaypointSystem* newSimpleWaypointSystem) {
    currentSimpleWaypointSystem = newSimpleWaypointSystem;
    // A null system leaves the point list as it was, so the last path stays in currentWayPoints
    // until another one is set.
    if (newSimpleWaypointSystem) currentWayPoints = newSimpleWaypointSystem->getWayPoints();
}

// Besides returning the position, this stores the index of the nearest waypoint, and getOnPath
// uses that index rather than the result. Empty entries are skipped, and on a tie the earlier
// waypoint wins. With no usable point the index stays -1 and the result is zero.
Vector3 walkOnBalanceSystem::getClosestPosition(Vector3 position) {
    currentWaypointIndex = -1;
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < currentWayPoints.size(); i++) {
        const engine::Transform* point = currentWayPoints[i].get();
        if (!point) continue;
        const float distance = Vector3::distance(position, point->position());
        if (distance < best) {
            best = distance;
            currentWaypointIndex = static_cast<int>(i);
        }
    }
    if (currentWaypointIndex < 0) return Vector3::zero();
    return currentWayPoints[currentWaypointIndex]->position();
}

Vector3 walkOnBalanceSystem::getClosestPointToLine(Vector3 point, Vector3 line_start,
                                                   Vector3 line_end) {
    const Vector3 line = line_end - line_start;
    const float length = line.magnitude();
    // Two waypoints at almost the same place give no direction, and the division below would blow
    // up.
    if (length < 0.00001f) return line_start;
    const Vector3 direction = line / length;
    // The clamp keeps the result on the segment. For a line from z = 0 to z = 4, a point beside it
    // at z = 3 gives t = 3, while one at z = 6 gives t = 6, cut to 4, the end point.
    const float t = Mathf::clamp(Vector3::dot(point - line_start, direction), 0.0f, length);
    return line_start + direction * t;
}

// Called on activation, once the motor has been taken over. It sets the target index, the input
// sign and the direction flags together; they have to agree, or the first input would be read as a
// reversal.
void walkOnBalanceSystem::getOnPath() {
    engine::Transform* body = playerTransform.get();
    if (!body) return;
    getClosestPosition(body->position());
    const int last = static_cast<int>(currentWayPoints.size()) - 1;
    const int nearest = currentWaypointIndex;
    // Dereferences without a check, which holds because activation refuses a path with an empty
    // entry or fewer than two points.
    const auto at = [&](int i) { return currentWayPoints[i]->position(); };
    const Vector3 forward = body->forward(), up = body->up();
    bool forwardDirection;
    int segmentEnd;
    if (nearest == 0) {
        // The first waypoint has one neighbour, so the test uses the direction pointing away from
        // it. Facing straight at waypoint 1 gives 180, which is over 90 and means forward; facing
        // off the beam gives 0 and means backward.
        forwardDirection = flatAngle(forward, at(0) - at(1), up) > 90;
        segmentEnd = 1;
    } else if (nearest == last) {
        forwardDirection = flatAngle(forward, at(last - 1) - at(last), up) > 90;
        segmentEnd = last - 1;
    } else {
        // In the middle of the path the neighbour that needs the smaller turn wins. With 30
        // degrees to the next and 150 to the previous one, the character goes forward; equal
        // angles go backward.
        const float toNext = std::fabs(flatAngle(forward, at(nearest + 1) - at(nearest), up));
        const float toPrevious = std::fabs(flatAngle(forward, at(nearest - 1) - at(nearest), up));
        forwardDirection = toNext < toPrevious;
        segmentEnd = forwardDirection ? nearest + 1 : nearest - 1;
    }
    // The body is brought to the nearest place on the segment, not to the waypoint itself, so
    // boarding between two points keeps the progress along the beam.
    adjustPlayerToMovementOnStart(
        getClosestPointToLine(body->position(), at(nearest), at(segmentEnd)));
    if (forwardDirection) {
        // The clamp matters at the ends: nearest to waypoint 4 of a path whose last index is 4 and
        // facing forward, the target stays 4 instead of running off the list.
        nextTargetWaypointIndex = std::min(nearest + 1, last);
        movementDirectionMultiplier = 1;
    } else {
        nextTargetWaypointIndex = std::max(nearest - 1, 0);
        movementDirectionMultiplier = -1;
    }
    // The direction chosen here counts as the current one, so the first input neither halts
    // the character as a reversal would nor skips the waypoint it walks to.
    movingOnForwardDirection = forwardDirection;
    movingOnBackwardDirection = !forwardDirection;
    if (engine::Animator* animator = mainAnimator.get()) {
        animator->setInteger(actionIDAnimatorID, actionID);
        animator->setBool(externalControlleBehaviorActiveAnimatorID, true);
    }
}

void walkOnBalanceSystem::releaseCameraBlock() {
    // Undoes the block only if this behavior set it, so a block placed on the camera by something
    // else is not lifted from here.
    if (!ignoreHorizontalCameraRotationInputState) return;
    if (playerCamera* camera = mainPlayerCamera.get())
        camera->ignoreHorizontalCameraRotationOnFBA = false;
    ignoreHorizontalCameraRotationInputState = false;
}

// One movement step: read the input, handle reversals and fall timers, pick the target waypoint,
// move, then turn the body or the view. The order matters, since a reversal changes the target
// that the later steps use.
void walkOnBalanceSystem::updateControllerBehavior() {
    playerController* motor = mainPlayerController.get();
    engine::Transform* body = playerTransform.get();
    // While the boarding task is still moving the body, walking has to wait, or both would write
    // its position.
    if (!movementSystemActive || movementPausedDebug || adjustingPlayerToMovement || !motor ||
        !body || currentWayPoints.empty())
        return;
    const float now = engine::Time::time();
    const float step = engine::Time::fixedDeltaTime();
    if (motor->running != turboActive) enableOrDisableTurbo(motor->running);
    const bool world3d = motor->isPlayerMovingOn3dWorld();
    const Vector2 raw = motor->getRawAxisValues();
    // The multiplier makes pushing forward mean walking the way the character faced on boarding.
    // Facing the start of the path it is -1, so raw.y = 1 becomes -1 and the index goes down. Off
    // the 3D world the sideways axis is used with its sign turned.
    verticalInput = (world3d ? raw.y : -raw.x) * movementDirectionMultiplier;
    const int last = static_cast<int>(currentWayPoints.size()) - 1;
    if (verticalInput != 0) {
        if (verticalInput > 0 && !movingOnForwardDirection) {
            movingOnForwardDirection = true;
            movingOnBackwardDirection = false;
            lastTimeReverseMovementDirectionInput = now;
            if (showDebugPrint) Debug::log("moving forward");
            currentTargetDirection = Vector3::zero();
            // The target behind becomes the one ahead. Walking back from waypoint 3 towards 2 the
            // target is 2; on turning forward it becomes 3 again.
            nextTargetWaypointIndex = std::min(nextTargetWaypointIndex + 1, last);
        } else if (verticalInput < 0 && !movingOnBackwardDirection) {
            movingOnBackwardDirection = true;
            movingOnForwardDirection = false;
            lastTimeReverseMovementDirectionInput = now;
            if (showDebugPrint) Debug::log("moving backward");
            currentTargetDirection = Vector3::zero();
            nextTargetWaypointIndex = std::max(nextTargetWaypointIndex - 1, 0);
        }
        lastTimeMoving = now;
        // lastTimeNotMoving is renewed on each idle step, so the limit applies to one unbroken
        // walk. With a delay of 3 and the last idle step at 10, the character falls on the first
        // walking step after 13.
        if (fallAfterDelayIfMoving && lastTimeNotMoving > 0 &&
            now > lastTimeNotMoving + delayToFallIfMoving) {
            // A fall must not get the impulse meant for the end of the path, and this flag makes
            // stopMovement skip it.
            ignoreJumpActive = true;
            stopMovement();
            return;
        }
    } else {
        // lastTimeMoving is 0 until the first step is taken, so a character that has just boarded
        // may stand still without falling.
        if (fallAfterDelayIfNotMoving && lastTimeMoving > 0 &&
            now > lastTimeMoving + delayToFallIfNotMoving) {
            ignoreJumpActive = true;
            stopMovement();
            return;
        }
        lastTimeNotMoving = now;
    }
    const float speed = turboActive ? turboSpeed : movementSpeed;
    currentAimSpeedMultipler =
        aimSpeedMultiplier(*motor, speedOnAimMultiplier, turnAndForwardAnimatorValuesPaused);
    engine::Transform* target = currentWayPoints[nextTargetWaypointIndex].get();
    if (!target) return;
    float distance = Vector3::distance(body->position(), target->position());
    // The target switches a little before it is reached, so the walk does not stall on a waypoint.
    // At either end the index stays, and the end test below takes over.
    if (distance < 0.3f) {
        if (movingOnForwardDirection && nextTargetWaypointIndex < last) {
            nextTargetWaypointIndex++;
            if (showDebugPrint)
                Debug::log(std::to_string(nextTargetWaypointIndex) + " changing to next waypoint");
        } else if (movingOnBackwardDirection && nextTargetWaypointIndex > 0) {
            nextTargetWaypointIndex--;
            if (showDebugPrint)
                Debug::log(std::to_string(nextTargetWaypointIndex) +
                           " changing to previous waypoint");
        }
        // Drops the direction held for the old waypoint, so the character turns to the new one.
        currentTargetDirection = Vector3::zero();
        target = currentWayPoints[nextTargetWaypointIndex].get();
        if (!target) return;
        distance = Vector3::distance(body->position(), target->position());
    }
    bool halted = false;
    if (world3d && lastTimeReverseMovementDirectionInput > 0) {
        // After a reversal in the 3D world the body stands still for the delay. At 0.7 and a
        // reversal at time 5, it moves again from 5.7; clearing the time then ends the wait.
        if (now < lastTimeReverseMovementDirectionInput + delayToResumeMovementOnReverseDirection)
            halted = true;
        else
            lastTimeReverseMovementDirectionInput = 0;
    }
    // moveTowards stops at the target, so a fast step cannot overshoot it. At speed 5, an aim
    // multiplier of 1 and a 0.02 s step, the body covers 0.1.
    if (!halted && verticalInput != 0)
        body->setPosition(Vector3::moveTowards(body->position(), target->position(),
                                               speed * currentAimSpeedMultipler * step));
    lookDirection = (target->position() - body->position()).normalized();
    bool endDue = false;
    if (distance < 0.4f) {
        // Close to a waypoint the direction to it gets short and may flip, so it is captured once
        // and held; zero means none is held yet. The end of the path is tested at that same
        // moment.
        if (currentTargetDirection == Vector3::zero()) {
            currentTargetDirection = lookDirection;
            endDue = (movingOnForwardDirection && nextTargetWaypointIndex == last &&
                      stopMovementIfLastPointReached) ||
                     (movingOnBackwardDirection && nextTargetWaypointIndex == 0 &&
                      stopMovementIfFirstPointReached);
        }
        lookDirection = currentTargetDirection;
    }
    playerCamera* camera = mainPlayerCamera.get();
    engine::Transform* view = playerCameraTransform.get();
    // In full body awareness the view is turned towards the path instead of the body, and
    // horizontal camera rotation is blocked so that it does not work against this turn.
    if (camera && camera->isFullBodyAwarenessActive() && view) {
        const float angle =
            Vector3::signedAngle(view->forward(), lookDirection, motor->getCurrentNormal());
        view->setRotation(Quaternion::lerp(
            view->rotation(), view->rotation() * Quaternion::angleAxis(angle, Vector3::up()),
            lookDirectionSpeedFBA * step));
        if (!ignoreHorizontalCameraRotationInputState) {
            camera->ignoreHorizontalCameraRotationOnFBA = true;
            ignoreHorizontalCameraRotationInputState = true;
        }
    } else {
        const float angle =
            Vector3::signedAngle(body->forward(), lookDirection, motor->getCurrentNormal());
        if (world3d) {
            // targetRotation acts as a smoothed turning speed in degrees per second. Once it has
            // settled at 90, a 0.02 s step turns the body by 1.8 degrees. Off the 3D world the
            // whole angle is turned at once.
            targetRotation =
                Mathf::lerp(targetRotation, angle, Mathf::clamp01(lookDirectionSpeed * step));
            if (std::fabs(targetRotation) > 0.1f)
                body->rotate(body->up(), targetRotation * step, engine::Space::World);
        } else if (std::fabs(angle) > 0.1f) {
            body->rotate(body->up(), angle, engine::Space::World);
        }
        releaseCameraBlock();
    }
    if (engine::Animator* animator = mainAnimator.get()) {
        // Turbo gives 2. Without it, waiting out a reversal counts as walking and gives 1, so the
        // animation does not drop to idle in between.
        const float value = turboActive ? 2.0f : (verticalInput != 0 || halted ? 1.0f : 0.0f);
        animator->setFloat(horizontalAnimatorID, value, inputLerpSpeed, step);
    }
    // Left to the end of the step on purpose: stopping releases the camera block, and the view
    // code above would set it again if it ran afterwards.
    if (endDue) stopMovement();
}

void walkOnBalanceSystem::stopMovement() {
    engine::Transform* body = playerTransform.get();
    if (!body) return;
    // Both directions are read before the switch below, because leaving the path may reset the
    // body's rotation.
    const Vector3 forward = body->forward(), up = body->up();
    setMovementSystemActivestate(false);
    // The impulse follows deactivation, which sets the velocity to zero and would wipe it out. An
    // endOfSurfaceImpulse of (0, 5, 3) pushes 3 forward and 5 up; x is not used. Both jump flags
    // must be on.
    if (!ignoreJumpActive && jumpOnEndState && jumpOnEndStateEnabled)
        setImpulseForce(forward * endOfSurfaceImpulse.z + up * endOfSurfaceImpulse.y, false);
    ignoreJumpActive = false;
}

void walkOnBalanceSystem::setJumpActive(Vector3 newImpulseOnJumpAmount) {
    playerController* motor = mainPlayerController.get();
    engine::Transform* body = playerTransform.get();
    if (!movementSystemActive || !motor || !body) return;
    // The path is left first, so the jump acts on a motor that has been handed back and whose
    // velocity has been cleared.
    setMovementSystemActivestate(false);
    jumpAlongBody(*motor, *body, newImpulseOnJumpAmount);
}

void walkOnBalanceSystem::setImpulseForce(Vector3 forceAmount, bool) {
    pushOffPath(forceAmount, maxVelocityChangeOnJump);
}

// Start and stop share this one switch, so a motor setting added for the walk needs its
// counterpart here. Repeating the current state returns at once, which makes a second stop
// harmless.
void walkOnBalanceSystem::setMovementSystemActivestate(bool state) {
    playerController* motor = mainPlayerController.get();
    if (!motor || !systemEnabled || state == movementSystemActive ||
        motor->isUseExternalControllerBehaviorPaused())
        return;
    const float now = engine::Time::time();
    if (state) {
        if (motor->isPlayerDead()) return;
        if (lastTimeWalkOnBalanceActive > 0 && now < lastTimeWalkOnBalanceActive + 1) return;
        // A path needs two points to walk between; without them the character is not taken.
        size_t present = 0;
        for (const auto& point : currentWayPoints) present += point ? 1 : 0;
        // Five entries with one empty give present = 4, which is refused even though four points
        // could form a path, because the index arithmetic in getOnPath expects no gaps.
        if (present < 2 || present != currentWayPoints.size()) {
            Debug::logWarning("Walk on balance path has fewer than two waypoints, not starting");
            return;
        }
        // Asked after the other conditions, so a start they refuse never gets as far as displacing
        // the behavior in charge.
        if (!displaceCurrentBehavior(*motor)) return;
    }
    // movingOnPath reports this flag to the base class, so it has to change before the base
    // helpers are called below.
    movementSystemActive = state;
    setBehaviorCurrentlyActiveState(state);
    setCurrentPlayerActionSystemCustomActionCategoryID();
    if (showDebugPrint) Debug::log(std::string("Setting state as ") + (state ? "True" : "False"));

    motor->setExternalControlBehaviorForAirTypeActiveState(state);
    motor->setAddExtraRotationPausedState(state);
    if (state) {
        suspendMotorGroundCheck(*motor);
        motor->setOnGroundAnimatorIDValue(false);
        lastTimeWalkOnBalanceActive = now;
    } else {
        resumeMotorGroundCheck(*motor);
        motor->setOnGroundAnimatorIDValue(false);
        lastTimeWalkOnBalanceActive = 0;
        releaseCameraBlock();
    }
    motor->update2_5dClampedPositionPaused = state;
    motor->setIgnoreExternalActionsActiveState(state);
    motor->setFootStepManagerState(state);
    motor->setPlayerVelocityToZero();

    handOverMotor(*motor, state);
    engine::Transform* body = playerTransform.get();
    if (!state && body && body->up() != motor->getCurrentNormal()) resetPlayerRotation();
    (state ? eventBeforeActivatingState : eventBeforeDeactivatingState).invoke();
    motor->setFallDamageCheckPausedState(state);
    if (state) {
        eventOnStateEnabled.invoke();
    } else {
        eventOnStateDisabled.invoke();
        // Turbo must not outlast the walk, so it is switched off on leaving.
        if (turboActive) enableOrDisableTurbo(false);
    }
    if (::headTrack* look = mainHeadTrack.get()) look->setExternalHeadTrackPauseActiveState(state);
    motor->stopShakeCamera();
    motor->pauseCameraShakeFromGravityActive = state;
    playerCamera* camera = mainPlayerCamera.get();
    if (camera) camera->setPausePlayerCameraViewChangeState(state);
    motor->setLastTimeFalling();

    if (state) {
        getOnPath();
    } else {
        stopAdjustPlayerToMovementOnStartCoroutine();
        if (engine::Animator* animator = mainAnimator.get()) {
            animator->setBool(externalControlleBehaviorActiveAnimatorID, false);
            animator->setInteger(actionIDAnimatorID, 0);
        }
    }
    isFirstPersonActive = motor->isPlayerOnFirstPerson();
    if (!isFirstPersonActive && setNewCameraStateOnThirdPerson && camera)
        swapThirdPersonCameraState(*camera, state, newCameraStateOnThirdPerson,
                                   previousCameraState);
    if (turnAndForwardAnimatorValuesPaused) {
        motor->turnAndForwardAnimatorValuesPaused = false;
        turnAndForwardAnimatorValuesPaused = false;
    }
    // Zero marks the walking and reversal times as unset, while the idle time starts at now. The
    // limit on continuous walking therefore counts from boarding, and the limit on standing still
    // starts after the first step.
    lastTimeMoving = lastTimeReverseMovementDirectionInput = 0;
    targetRotation = 0;
    lastTimeNotMoving = now;

    if (setPlayerAsChildActive && body)
        rideAsChild(*motor, *body, state, playerParentTransform.get(), previousParent);
}

void walkOnBalanceSystem::adjustPlayerToMovementOnStart(Vector3 initialPosition) {
    stopAdjustPlayerToMovementOnStartCoroutine();
    stopResetPlayerRotationCoroutine();
    // Set before the task starts, since the task clears it when done, even on its early exit. Set
    // afterwards, it could stay on and block walking.
    adjustingPlayerToMovement = true;
    adjustPlayerToMovementCoroutine = startTask(adjustToPathTask(initialPosition));
}

void walkOnBalanceSystem::stopAdjustPlayerToMovementOnStartCoroutine() {
    stopTask(adjustPlayerToMovementCoroutine);
    // A stopped task never reaches its own last line, so the flag is cleared here.
    adjustingPlayerToMovement = false;
}

engine::Task walkOnBalanceSystem::adjustToPathTask(Vector3 target) {
    engine::Transform* body = playerTransform.get();
    engine::Transform* parent = setPlayerAsChildActive ? playerParentTransform.get() : nullptr;
    // A speed of zero or less means no approach: the body stays where it is and walking starts
    // from there.
    if (!body || adjustPlayerToMovementSpeed <= 0) {
        adjustingPlayerToMovement = false;
        co_return;
    }
    // Riding the beam as its child, the move is made in the beam's frame.
    const bool local = parent != nullptr;
    // The goal is kept in the beam's frame, so it stays on the beam if that moves during the
    // approach.
    const Vector3 goal = local ? parent->inverseTransformPoint(target) : target;
    const auto read = [&](engine::Transform* b) {
        return local ? b->localPosition() : b->position();
    };
    // A distance of 2 at speed 5 gives 0.4 seconds.
    const float duration = Vector3::distance(read(body), goal) / adjustPlayerToMovementSpeed;
    float t = 0, elapsed = 0;
    // The body is fetched again after each wait, because it may have gone in the meantime.
    while ((body = playerTransform.get())) {
        const float dt = engine::Time::deltaTime();
        // A body already at the goal has a duration of 0, so t goes straight to 1 and nothing is
        // divided by zero.
        t += duration > 0 ? dt / duration : 1;
        elapsed += dt;
        const Vector3 next = Vector3::slerp(read(body), goal, t);
        if (local)
            body->setLocalPosition(next);
        else
            body->setPosition(next);
        // The time limit ends the approach even if the body is held away from the goal, one second
        // after the planned duration.
        if (Vector3::distance(read(body), goal) < 0.01f || elapsed > duration + 1) break;
        co_await engine::nextFrame();
    }
    adjustingPlayerToMovement = false;
}

/*
 * Moves a character along a straight rope by switching the controller, camera and animator into a
 * climbing state and back through one method, setMovementSystemActivestate. Starting launches a
 * task that pulls the character onto the nearest point of the rope, and updateControllerBehavior
 * ignores input until adjustingPlayerToMovement is cleared. After that, each update turns input
 * into a step along the body's up and a turn about it. Reaching an end or jumping first switches
 * the state off and then applies the push.
 */
#include "src/locomotion/ropesAndLadders/climbRopeSystem.h"
#include "src/locomotion/ropesAndLadders/climbRopeTriggerSystem.h"

#include <algorithm>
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
#include "src/locomotion/ropesAndLadders/climbRopeTriggerMatchSystem.h"

const engine::MessageTable* climbRopeSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setMovementSystemActivestate", &climbRopeSystem::setMovementSystemActivestate)
            .add("setMovementEnabledState", &climbRopeSystem::setMovementEnabledState)
            .add("inputChangeTurboState", &climbRopeSystem::inputChangeTurboState)
            .add("setCanUseTurboPausedState", &climbRopeSystem::setCanUseTurboPausedState)
            .add("setNewClimbActionID", &climbRopeSystem::setNewClimbActionID)
            .add("setOriginalClimbActionID", &climbRopeSystem::setOriginalClimbActionID);
    return &table;
}

void climbRopeSystem::start() {
    originalActionID = actionID;
    setUpLinks();
}

bool climbRopeSystem::fullBodyAwareness() const {
    const playerCamera* camera = mainPlayerCamera.get();
    return camera && camera->isFullBodyAwarenessActive();
}

void climbRopeSystem::holdCameraBlock(bool state) {
    // Writes to the camera only when the value changes, so updateControllerBehavior can call this
    // on each step without overriding what other code sets in between.
    if (state == ignoreHorizontalCameraRotationInputState) return;
    if (playerCamera* camera = mainPlayerCamera.get())
        camera->ignoreHorizontalCameraRotationOnFBA = state;
    ignoreHorizontalCameraRotationInputState = state;
}

void climbRopeSystem::setMovementEnabledState(bool state) {
    // Leave the rope before systemEnabled drops, because setMovementSystemActivestate refuses
    // every call while the system is disabled and the character would stay in the climbing state.
    if (!state && movementSystemActive) setMovementSystemActivestate(false);
    systemEnabled = state;
}

void climbRopeSystem::addClimbRopeTriggerMatchSystem(climbRopeTriggerMatchSystem* match) {
    if (!match) return;
    for (const auto& listed : climbRopeTriggerMatchSystemList)
        if (listed.get() == match) return;
    climbRopeTriggerMatchSystemList.push_back(match);
}

void climbRopeSystem::removeClimbRopeTriggerMatchSystem(climbRopeTriggerMatchSystem* match) {
    std::erase_if(climbRopeTriggerMatchSystemList,
                  [match](const Ref<climbRopeTriggerMatchSystem>& listed) {
                      return !listed || listed.get() == match;
                  });
}

// Projects the point onto the line and clamps the result to the segment. From (0,10,0) to (0,0,0)
// with the point (1,4,0), the direction is (0,-1,0), the dot product 6 and the result (0,4,0).
// Ends closer than 0.00001 give a zero direction, which avoids a division by zero and returns
// line_start.
Vector3 climbRopeSystem::getClosestPointToLine(Vector3 point, Vector3 line_start,
                                               Vector3 line_end) {
    const Vector3 line = line_end - line_start;
    const float length = line.magnitude();
    const Vector3 direction = length < 0.00001f ? Vector3::zero() : line / length;
    const float t = Mathf::clamp(Vector3::dot(point - line_start, direction), 0.0f, length);
    return line_start + direction * t;
}

// Requests that repeat the present state are dropped, as are all requests while the system is
// disabled or the controller has external behaviors paused, so a caller can't take for granted
// that the state changed. The checks that refuse a start run before this method writes any state
// of its own.
void climbRopeSystem::setMovementSystemActivestate(bool state) {
    playerController* motor = mainPlayerController.get();
    if (!motor || !systemEnabled || state == movementSystemActive ||
        motor->isUseExternalControllerBehaviorPaused())
        return;
    if (state) {
        if (motor->isPlayerDead()) return;
        // The ends come from the rope's trigger; without them there is no rope to climb.
        if (!bottomTransform || !topTransform) {
            Debug::logWarning("Climb rope has no top or bottom end, not starting");
            return;
        }
        if (motor->getCurrentExternalControllerBehavior()) {
            if (!displaceCurrentBehavior(*motor)) return;
        } else if (motor->isAvoidListOfExternalControllerStatesActive() &&
                   motor->checkIfInsideExternalControllerToAvoidList(behaviorName)) {
            if (showDebugPrint)
                Debug::log("external controller " + behaviorName +
                           " is on the current list of traversal movements to ignore, cancelling");
            return;
        }
    }
    // Set before the callbacks and events below, so a handler that asks for the same state again
    // returns at the first check instead of running the switch twice.
    movementSystemActive = state;
    setBehaviorCurrentlyActiveState(state);
    setCurrentPlayerActionSystemCustomActionCategoryID();
    if (showDebugPrint) Debug::log(std::string("Setting state as ") + (state ? "True" : "False"));

    motor->setExternalControlBehaviorForAirTypeActiveState(state);
    motor->setAddExtraRotationPausedState(state);
    if (state) {
        suspendMotorGroundCheck(*motor);
        motor->setOnGroundAnimatorIDValue(false);
    } else {
        resumeMotorGroundCheck(*motor);
        motor->setOnGroundAnimatorIDValue(false);
        holdCameraBlock(false);
    }
    motor->setFootStepManagerState(state);
    motor->setIgnoreExternalActionsActiveState(state);
    motor->setPlayerVelocityToZero();

    handOverMotor(*motor, state);
    // On a jump the upright correction is left to rotateOnJumpTask, which does it after its own
    // turn; here it would compete with that turn.
    engine::Transform* body = playerTransform.get();
    if (!state && !jumpActivated && body && body->up() != motor->getCurrentNormal())
        resetPlayerRotation();

    (state ? eventBeforeActivatingState : eventBeforeDeactivatingState).invoke();
    motor->setFallDamageCheckPausedState(state);
    if (state) {
        eventOnStateEnabled.invoke();
    } else {
        eventOnStateDisabled.invoke();
        if (turboActive) enableOrDisableTurbo(false);
    }
    if (::headTrack* look = mainHeadTrack.get()) look->setExternalHeadTrackPauseActiveState(state);
    motor->stopShakeCamera();
    motor->pauseCameraShakeFromGravityActive = state;
    playerCamera* camera = mainPlayerCamera.get();
    if (camera) camera->setPausePlayerCameraViewChangeState(state);
    motor->setLastTimeFalling();

    engine::Animator* animator = mainAnimator.get();
    if (state) {
        const Vector3 top = topTransform->position(), bottom = bottomTransform->position();
        const Vector3 closest = getClosestPointToLine(body ? body->position() : top, top, bottom);
        // Stopping the old task also clears adjustingPlayerToMovement, so the flag is raised after
        // it, and before the new task starts, because that task may clear the flag at once when it
        // has nothing to do.
        stopAdjustPlayerToMovementOnStartCoroutine();
        stopResetPlayerRotationCoroutine();
        adjustingPlayerToMovement = true;
        adjustPlayerToMovementOnStartCoroutine =
            startTask(drawOntoRopeTask(closest, (top - bottom).normalized()));
        if (animator) {
            animator->setInteger(actionIDAnimatorID, actionID);
            animator->setBool(externalControlleBehaviorActiveAnimatorID, true);
        }
    } else {
        stopAdjustPlayerToMovementOnStartCoroutine();
        if (animator) {
            animator->setBool(externalControlleBehaviorActiveAnimatorID, false);
            animator->setInteger(actionIDAnimatorID, 0);
        }
    }
    // Remembered here because rotateOnJumpTask runs after the exit and picks its speed and its
    // transform from this value.
    isFirstPersonActive = motor->isPlayerOnFirstPerson();
    if (!isFirstPersonActive && setNewCameraStateOnThirdPerson && camera)
        swapThirdPersonCameraState(*camera, state, newCameraStateOnThirdPerson,
                                   previousCameraState);
    // Releases the pause only if this mode's own flag is set, so a pause set elsewhere stays in
    // force.
    if (turnAndForwardAnimatorValuesPaused) {
        motor->turnAndForwardAnimatorValuesPaused = false;
        turnAndForwardAnimatorValuesPaused = false;
    }
    targetRotation = 0;
    jumpActivated = false;
    if (setPlayerAsChildActive && body) {
        rideAsChild(*motor, *body, state, playerParentTransform.get(), previousParent);
        if (state)
            ropeParent = playerParentTransform;
        else
            ropeParent = nullptr;
    } else if (!state && body && ropeParent && body->parent() == ropeParent.get()) {
        // The rope's trigger clears the parenting before it stops the mode; a character that
        // leaves the rope does not stay a child of the rope (which may be switched off or
        // destroyed with it).
        motor->setPlayerAndCameraParent(previousParent.get());
        previousParent = nullptr;
        ropeParent = nullptr;
    }
    if (setMainColliderAsTriggerOnStateActive) motor->setMainColliderTriggerState(state);
}

void climbRopeSystem::updateControllerBehavior() {
    playerController* motor = mainPlayerController.get();
    engine::Transform* body = playerTransform.get();
    if (!movementSystemActive || movementPausedDebug || adjustingPlayerToMovement || !motor ||
        !body)
        return;
    const float step = engine::Time::fixedDeltaTime();
    if (motor->running != turboActive) enableOrDisableTurbo(motor->running);
    const Vector2 raw = motor->getRawAxisValues();
    verticalInput = raw.y * movementDirectionMultiplier;
    horizontalInput = raw.x;
    movingUp = movingDown = rotatingHorizontally = topReached = false;
    // Value for the animator: 1 up, -1 down, 0 at rest or at an end, doubled under turbo, so a
    // running descent gives -2.
    float climb = 0;
    if (verticalInput > 0) {
        movingUp = true;
        climb = 1;
    } else if (verticalInput < 0) {
        movingDown = true;
        climb = -1;
    }
    rotatingHorizontally = raw.x != 0;
    bool endReached = false;
    // Only the end in the direction of travel is tested, so a character at the top can still climb
    // down. With the default 0.18, a body 0.1 from the top stops rising, but leaves the rope only
    // if stopClimbOnTopReached is set.
    if (movingUp && topTransform &&
        Vector3::distance(body->position(), topTransform->position()) <
            minDistanceToReachTopOrBottom) {
        movingUp = false;
        climb = 0;
        if (stopClimbOnTopReached) topReached = endReached = true;
    } else if (movingDown && bottomTransform &&
               Vector3::distance(body->position(), bottomTransform->position()) <
                   minDistanceToReachTopOrBottom) {
        movingDown = false;
        climb = 0;
        if (stopCLimbOnBottomReached) endReached = true;
    }
    float speed = movingUp ? movementUpSpeed : movementDownSpeed;
    if (turboActive) {
        speed = movingUp ? movementUpTurboSpeed : movementDownTurboSpeed;
        climb *= 2;
    }
    currentAimSpeedMultipler =
        aimSpeedMultiplier(*motor, speedOnAimMultiplier, turnAndForwardAnimatorValuesPaused);
    if (movingUp || movingDown) {
        // The target gives the direction and an upper bound for the step. At speed 5, aim
        // multiplier 1 and a step of 0.02, the body moves 0.1 toward a target 1 away; a
        // movementAmountMultiplierUp below 0.1 would become the limit.
        const Vector3 target = movingUp
                                   ? body->position() + body->up() * movementAmountMultiplierUp
                                   : body->position() - body->up() * movementAmountMultiplierDown;
        body->setPosition(Vector3::moveTowards(body->position(), target,
                                               speed * currentAimSpeedMultipler * step));
    }
    const float turn = rotatingHorizontally ? horizontalInput : 0.0f;
    // Eases toward the input by the fraction lookDirectionSpeed * step, clamped to 1 so that a
    // large product can't overshoot. After release the value decays toward 0 until the threshold
    // below ends the turn.
    targetRotation += (turn - targetRotation) * Mathf::clamp01(lookDirectionSpeed * step);
    const bool fba = fullBodyAwareness();
    holdCameraBlock(fba);
    if (std::fabs(targetRotation) > 0.001f) {
        engine::Transform* turned =
            fba && playerCameraTransform ? playerCameraTransform.get() : body;
        turned->rotate(turned->up(), targetRotation * 4, engine::Space::World);
    }
    if (engine::Animator* animator = mainAnimator.get())
        animator->setFloat(horizontalAnimatorID, climb, inputLerpSpeed, step);
    if (endReached) stopMovement();
}

void climbRopeSystem::stopMovement() {
    engine::Transform* body = playerTransform.get();
    if (!body) return;
    const Vector3 impulse = topReached ? endOfSurfaceTopImpulse : endOfSurfaceBottomImpulse;
    // The exit sets the velocity to zero, so the push has to follow it. Only y and z of the
    // impulse count, along the body's up and forward; x is ignored.
    setMovementSystemActivestate(false);
    setImpulseForce(body->forward() * impulse.z + body->up() * impulse.y, false);
}

void climbRopeSystem::setImpulseForce(Vector3 forceAmount, bool) {
    pushOffPath(forceAmount, 0);
}

// Does nothing unless climbing. jumpActivated is raised before the exit, which reads it to skip
// the upright correction and then clears it. As in stopMovement, the push follows the exit, and x
// of the impulse is unused.
void climbRopeSystem::setJumpActive(Vector3 newImpulseOnJumpAmount) {
    playerController* motor = mainPlayerController.get();
    engine::Transform* body = playerTransform.get();
    if (!movementSystemActive || !motor || !body) return;
    jumpActivated = true;
    setMovementSystemActivestate(false);
    const Vector3 up = body->up();
    currentDirectionToRotatePlayer = -body->forward();
    Vector3 jumpDirection = body->forward();
    // The default is to turn about and face backwards. In first person a view more than 45 degrees
    // off the body's forward wins: at 30 the turn still goes backwards, at 90 it goes where the
    // camera looks.
    if (motor->isPlayerOnFirstPerson())
        if (engine::Transform* view = playerCameraTransform.get())
            if (std::fabs(Vector3::signedAngle(body->forward(), view->forward(), up)) > 45)
                currentDirectionToRotatePlayer = view->forward();
    if (checkClimbRopeTriggerMatchSystemListOnJump) {
        int chosen = -1;
        float best = std::numeric_limits<float>::infinity();
        Vector3 chosenPosition;
        for (size_t i = 0; i < climbRopeTriggerMatchSystemList.size(); i++) {
            climbRopeTriggerMatchSystem* match = climbRopeTriggerMatchSystemList[i].get();
            if (!match ||
                match->mainClimbRopeTriggerSystem.get() == currentClimbRopeTriggerSystem.get())
                continue;
            const Vector3 toward =
                Vector3::projectOnPlane(match->transform().position() - body->position(), up);
            // Measured from the character's back, in the plane across its up, so height
            // differences don't count. With a limit of 45, ropes at 30, 20 and 60 degrees leave
            // the one at 20; on a tie the earlier entry stays. The default limit of 0 lets none
            // through.
            const float angle = std::fabs(Vector3::signedAngle(toward, -body->forward(), up));
            if (angle < minAngleWithClimbRopeTriggerMatchSystem && angle < best) {
                best = angle;
                chosen = static_cast<int>(i);
                chosenPosition = match->transform().position();
            }
        }
        if (chosen >= 0) {
            if (showDebugPrint)
                Debug::log("jumping to trigger match with index " + std::to_string(chosen));
            // Along the line between the ropes (from the target toward the body, as the plain
            // jump runs along forward), turned to face the rope it jumps to.
            jumpDirection =
                Vector3::projectOnPlane(body->position() - chosenPosition, up).normalized();
            // jumpDirection points away from the target, so a negative impulse z carries the
            // character toward it: with the body at the origin and the rope at (0,0,-3), the
            // direction is (0,0,1), and a z of -5 pushes by (0,0,-5).
            currentDirectionToRotatePlayer = -jumpDirection;
        }
    }
    motor->useJumpPlatform(jumpDirection * newImpulseOnJumpAmount.z + up * newImpulseOnJumpAmount.y,
                           engine::ForceMode::Impulse);
    rotateCharacterOnJump();
}

// A stopped task can't lower the flag itself, and updateControllerBehavior would stay blocked.
void climbRopeSystem::stopAdjustPlayerToMovementOnStartCoroutine() {
    stopTask(adjustPlayerToMovementOnStartCoroutine);
    adjustingPlayerToMovement = false;
}

// Moves and turns the character over several frames. An adjustPlayerToMovementSpeed of 0 or less
// skips this and lets the climb begin where the character is.
engine::Task climbRopeSystem::drawOntoRopeTask(Vector3 closest, Vector3 ropeUp) {
    playerController* motor = mainPlayerController.get();
    engine::Transform* body = playerTransform.get();
    if (!motor || !body || adjustPlayerToMovementSpeed <= 0) {
        adjustingPlayerToMovement = false;
        co_return;
    }
    engine::Transform* parent = setPlayerAsChildActive ? playerParentTransform.get() : nullptr;
    const bool local = parent != nullptr;
    // As a child, the character heads for the parent's own y axis at the height of the closest
    // point, and local coordinates keep that goal valid while the parent moves.
    const Vector3 goal = local ? Vector3(0, parent->inverseTransformPoint(closest).y, 0) : closest;
    const auto read = [&]() { return local ? body->localPosition() : body->position(); };
    const float duration = Vector3::distance(read(), goal) / adjustPlayerToMovementSpeed;
    if (showDebugPrint)
        Debug::log(std::to_string(Vector3::distance(read(), goal)) + " " +
                   std::to_string(duration));
    const bool fba = fullBodyAwareness();
    Ref<engine::Transform> turned =
        fba && playerCameraTransform ? playerCameraTransform : playerTransform;
    if (fba) holdCameraBlock(true);
    Quaternion target;
    if (motor->isPlayerMovingOn3dWorld()) {
        // The cross product gives a forward at right angles to the rope that keeps the present
        // heading: right (1,0,0) and rope up (0,1,0) give (0,0,1).
        target = Quaternion::lookRotation(Vector3::cross(turned->right(), ropeUp), ropeUp);
    } else {
        playerCamera* camera = mainPlayerCamera.get();
        engine::Transform* locked = camera ? camera->getLockedCameraTransform() : nullptr;
        Vector3 side = locked ? locked->right() : Vector3::right();
        if (!motor->isPlayerLookingAtRightOn2_5d()) side = -side;
        target = Quaternion::lookRotation(side, Vector3::up());
    }
    float t = 0, elapsed = 0;
    while (playerTransform && turned) {
        const float dt = engine::Time::deltaTime();
        t += duration > 0 ? dt / duration : 1;
        elapsed += dt;
        // Interpolates from the present position, not from the start, while t keeps growing, so
        // the approach closes in faster than an even glide would.
        const Vector3 next = Vector3::lerp(read(), goal, Mathf::clamp01(t));
        if (local)
            body->setLocalPosition(next);
        else
            body->setPosition(next);
        turned->setRotation(Quaternion::slerp(turned->rotation(), target, t));
        // Ends when angle and distance are both close, or one second past the planned time: 2
        // units at speed 5 take 0.4 seconds, so it gives up after 1.4. Without the limit, a
        // character kept from its goal could never climb.
        const bool reached = (Quaternion::angle(turned->rotation(), target) < 0.2f &&
                              Vector3::distance(read(), goal) < 0.01f) ||
                             elapsed > duration + 1;
        if (reached) break;
        co_await engine::nextFrame();
    }
    adjustingPlayerToMovement = false;
}

Ref<engine::Transform> climbRopeSystem::transformToTurnUpright() const {
    return fullBodyAwareness() && playerCameraTransform ? playerCameraTransform : playerTransform;
}

void climbRopeSystem::rotateCharacterOnJump() {
    stopRotateCharacterOnJumpCoroutine();
    rotateCharacterOnJumpCoroutine = startTask(rotateOnJumpTask());
}

engine::Task climbRopeSystem::rotateOnJumpTask() {
    const float speed =
        isFirstPersonActive ? jumpRotationSpeedFirstPerson : jumpRotationSpeedThirdPerson;
    // Speed 1 gives 0.5 seconds and the first-person default of 0.5 gives 1; zero or less falls
    // back to 0.5.
    const float duration = speed > 0 ? 0.5f / speed : 0.5f;
    Ref<engine::Transform> turned =
        (fullBodyAwareness() || isFirstPersonActive) && playerCameraTransform
            ? playerCameraTransform
            : playerTransform;
    float t = 0, elapsed = 0;
    while (engine::Transform* o = turned.get()) {
        const Quaternion target = Quaternion::lookRotation(currentDirectionToRotatePlayer, o->up());
        const float dt = engine::Time::deltaTime();
        t += dt / duration;
        elapsed += dt;
        o->setRotation(Quaternion::slerp(o->rotation(), target, t));
        if (Quaternion::angle(o->rotation(), target) < 0.2f || elapsed > duration + 1) break;
        co_await engine::nextFrame();
    }
    playerController* motor = mainPlayerController.get();
    engine::Transform* body = playerTransform.get();
    // Makes up for the upright correction that the exit skipped because of jumpActivated.
    if (motor && body && body->up() != motor->getCurrentNormal()) resetPlayerRotation();
}

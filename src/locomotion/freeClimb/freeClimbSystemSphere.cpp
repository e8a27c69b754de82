// The climbing step with the contact sphere: the body is first fitted onto the surface it
// grabbed, then follows the sphere that rolls over the wall under the player's input, turns to
// face the wall the sphere touches, and lets go (walking off, landing or falling) once the
// sphere has lost the wall for a while.
#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/locomotion/freeClimb/freeClimbSystem.h"
#include "src/locomotion/ledges/climbDetectionCollisionSystem.h"

// Moves the body in one of two phases: while adjustingPlayerToSurfaceCollisionDetection is set it
// is fitted to the wall, afterwards it takes its place from the sphere. Returns false once the
// climb has ended; with the motor, sphere or rigidbody absent it returns true, which leaves the
// climb running.
bool freeClimbSystem::updateCollisionDetectionState(Vector3 direction, float dt) {
    playerController* motor = mainPlayerController.get();
    climbDetectionCollisionSystem* sphere = mainClimbDetectionCollisionSystem.get();
    Rigidbody* rigidbody = mainRigidbody.get();
    engine::Transform* t = body();
    if (!motor || !sphere || !rigidbody) return true;
    const int mask = raycastLayermask.value;
    const float now = engine::Time::time();

    updateCheckCameraViewState();
    const bool firstPerson = motor->firstPersonActive;
    currentClimbMovementSpeed =
        firstPerson ? climbMovementSpeedFirstPerson : climbMovementSpeedThirdPerson;
    currentClimbRotationSpeed =
        firstPerson ? climbRotationSpeedFirstPerson : climbRotationSpeedThirdPerson;
    currentClimbVelocity = firstPerson ? climbVelocityFirstPerson : climbVelocityThirdPerson;
    const bool sliding = slidingDownActive || activateAutoSlideDownOnSurface;
    if (sliding)
        currentClimbVelocity = firstPerson ? SlideDownSpeedFirstPerson : slideDownSpeedThirdPerson;

    // The caller has zeroed the processed axes under the same conditions; the raw ones must
    // follow, as the surface probes and movementInputPressed read them.
    if (movementInputPausedActive || movementInputDisabledOnSurface ||
        adjustingPlayerToSurfaceCollisionDetection)
        rawAxisValues = Vector2(0, 0);
    checkCurrentSurfaceDetected();
    if (!climbActive) return false;
    if (sliding && !movementInputPausedActive && !cancelMovementInputActive &&
        surfaceDetectedOnMovementInputRaycast) {
        currentVerticalMovement = -1;
        rawAxisValues.y = -1;
        currentHorizontalMovement *= 0.5f;
    }
    if (cancelMovementInputActive) {
        currentVerticalMovement = currentHorizontalMovement = 0;
        rawAxisValues = Vector2(0, 0);
    }

    slidingDownResult = false;
    if (sliding && currentVerticalMovement != 0) {
        if (currentIDValue != 1) setIdleID(1);
        slidingDownResult = true;
    } else if (currentIDValue != 0) {
        setIdleID(0);
    }
    moving =
        std::fabs(currentVerticalMovement) > 0.01f || std::fabs(currentHorizontalMovement) > 0.01f;
    movementInputPressed = rawAxisValues.sqrMagnitude() >= 1e-10f;

    // The faster climb switches on as with rays, but only speeds the sphere up while it faces
    // the surface squarely.
    pauseTurboActive = false;
    currentClimbTurboSpeed = 1;
    if (increaseClimbSpeedActive &&
        (std::fabs(currentVerticalMovement) > 0.7f ||
         std::fabs(currentHorizontalMovement) > 0.7f) &&
        movementInputPressed && !sliding) {
        // angleDifferenceWithSurface is still the previous step's value, since it is measured
        // further down. When the speed-up is held back, turbo still counts as on and its start
        // event still fires.
        if (surfaceDetectedOnMovementInputRaycast && angleDifferenceWithSurface < 3)
            currentClimbTurboSpeed = climbTurboSpeed;
        else
            pauseTurboActive = true;
        if (!turboActive) {
            motor->setCurrentAirSpeedValue(2);
            turboActive = true;
            checkEventsOnTurbo(true);
        }
    } else if (turboActive) {
        motor->setCurrentAirSpeedValue(1);
        turboActive = false;
        motor->stopShakeCamera();
        checkEventsOnTurbo(false);
        eventOnRegularClimbSpeed.invoke();
    }

    const Vector3 offset = climbDetectionCollisionPositionOffset;
    const auto inBodyAxes = [&](Vector3 v) {
        return t->right() * v.x + t->up() * v.y + t->forward() * v.z;
    };
    if (adjustingPlayerToSurfaceCollisionDetection) {
        // Fitting: bring the body onto the grabbed surface before the sphere leads.
        if (positionToAdjustPlayerToSurfaceCollision == Vector3::zero()) {
            // A zero vector marks that no target has been chosen. One step picks it with this ray,
            // later steps move there, and a miss tries again in the next step.
            if (engine::Physics::raycast(upPoint() - t->forward() * 0.3f, direction, hit, 2,
                                         mask)) {
                Vector3 target = hit.point + hit.normal * adjustToFoundSurfaceOffset;
                const float lean = signedAngle(t->forward(), -hit.normal, t->right());
                // The target lies one unit below the contact. On a wall leaning more than 8
                // degrees the downward direction is turned by the same lean, so that unit runs
                // along the wall instead of into or away from it.
                if (std::fabs(lean) > 8)
                    target =
                        target + (Quaternion::angleAxis(lean, t->right()) * -t->up()).normalized();
                else
                    target = target - t->up();
                positionToAdjustPlayerToSurfaceCollision = target;
            }
        } else {
            const Vector3 target = positionToAdjustPlayerToSurfaceCollision;
            rigidbody->setPosition(Vector3::moveTowards(rigidbody->position(), target,
                                                        adjustToFoundSurfaceSpeed * dt));
            if (Vector3::distance(rigidbody->position(), target) < 0.01f &&
                now > lastTimeClimbActive + minDelayToAdjustDetectionCollision) {
                adjustingPlayerToSurfaceCollisionDetection = false;
                positionToAdjustPlayerToSurfaceCollision = Vector3::zero();
                // The sphere is set at the body's place minus the offset, the inverse of the sum
                // used when following. With an offset of 1 up and the body at height 5, the sphere
                // goes to 4 and the next target is 5 again, so the handover causes no jump.
                const Vector3 place = rigidbody->position();
                sphere->updateObjectPosition(offset != Vector3::zero() ? place - inBodyAxes(offset)
                                                                       : place);
            }
        }
    } else {
        Vector3 target = sphere->getMainRigidbodyPosition();
        if (offset != Vector3::zero()) target = target + inBodyAxes(offset);
        if (updateRigidbodyPositionSmoothlyOnDetectionCollision) {
            if (useMovementCurve && mainMovementCurve.length() > 0)
                currentClimbMovementSpeed = mainMovementCurve.evaluate(currentClimbMovementSpeed);
            // At a movement speed of 5, turbo factor 2 and dt 0.02 the body closes 0.2 of the gap
            // to the sphere; the clamp stops it from passing the target.
            const float fraction =
                std::clamp(currentClimbTurboSpeed * currentClimbMovementSpeed * dt, 0.0f, 1.0f);
            rigidbody->setPosition(Vector3::lerp(rigidbody->position(), target, fraction));
        } else {
            rigidbody->setPosition(target);
        }
    }

    motor->currentVelocity = movementInputPressed ? rigidbody->velocity() : Vector3::zero();
    if (Animator* animator = mainAnimator.get()) {
        animator->setFloat(horizontalAnimatorID, currentHorizontalMovement, inputLerpSpeed, dt);
        animator->setFloat(verticalAnimatorID, slidingDownResult ? 0.0f : currentVerticalMovement,
                           inputLerpSpeed, dt);
    }

    // Facing: toward the wall the sphere touches; held still, the last facing is kept.
    const bool lookNotSet = lastClimbNormalValue == Vector3(-1, -1, -1);
    // (-1, -1, -1) stands for no facing recorded yet; with a length of about 1.73 it cannot match
    // a unit direction. Only movement records a facing here, so until then the sphere's normal is
    // read each step.
    const Vector3 look =
        moving || lookNotSet ? -sphere->getLastClimbNormal() : lastClimbNormalValue;
    if (moving) lastClimbNormalValue = look;
    engine::RaycastHit face;
    const Vector3 spherePosition = sphere->getMainRigidbodyPosition();
    // This default covers both rays missing: the difference is then 0 and the body does not turn.
    // The forward ray is cast only when the one along look misses.
    Vector3 facing = t->forward();
    if (engine::Physics::raycast(spherePosition, look, face, 3, mask) ||
        engine::Physics::raycast(spherePosition, t->forward(), face, 3, mask))
        facing = -face.normal;
    angleDifferenceWithSurface = Vector3::angle(facing, t->forward());
    float turnRate = currentClimbRotationSpeed;
    // Nearly aligned and still, the turn slows by a fifth (10 becomes 8); below 1 degree it stops,
    // so the body does not keep making tiny corrections.
    if (angleDifferenceWithSurface < 3 && !moving) turnRate *= 0.8f;
    if (angleDifferenceWithSurface >= 1) {
        const float fraction = std::clamp(turnRate * dt, 0.0f, 1.0f);
        t->setRotation(Quaternion::lerp(t->rotation(),
                                        Quaternion::lookRotation(facing, Vector3::up()), fraction));
        if (rotateCameraToPlayerRotationOnClimbActiveEnabled)
            if (engine::Transform* pivot = playerCameraTransform.get())
                pivot->setRotation(Quaternion::lerp(
                    pivot->rotation(),
                    Quaternion::lookRotation(Vector3::cross(pivot->right(), t->up()), t->up()),
                    fraction));
    }

    // Losing the wall: after 1.2 s without a climbable contact the climb ends.
    if (now <= lastTimeClimbActive + 0.5f || adjustingPlayerToSurfaceCollisionDetection)
        return true;
    // A timer of 0 means no loss is being timed, and a single contact resets it. For a climb begun
    // at 10.0, fitted by 10.5 and never in contact, timing starts just after 10.5 and the climb
    // ends just after 11.7.
    if (climbContactCount >= 1) {
        lastTimeCollisionDetectionWithSurfaceNotFound = 0;
        return true;
    }
    if (lastTimeCollisionDetectionWithSurfaceNotFound == 0) {
        lastTimeCollisionDetectionWithSurfaceNotFound = now;
        return true;
    }
    if (now <= lastTimeCollisionDetectionWithSurfaceNotFound + 1.2f) return true;
    // Fallbacks in order of preference; the last one guarantees a direction for the angle below.
    Vector3 last = contactNormal;
    if (last == Vector3::zero()) last = sphere->getLastClimbNormal();
    if (last == Vector3::zero()) last = Vector3::up();
    const Vector3 normal = getCurrentNormal();
    const float angle = Vector3::angle(normal, last);
    if (showDebugPrint)
        Debug::log("stop climb due to collision dropped, checking surface on top " +
                   std::to_string(angle) + " " + last.toString());
    // An angle strictly between 10 and 20 degrees ends in walking, so 15 qualifies while 20 goes
    // on to the ray test. There a surface within one unit of the sphere, against the normal, has
    // the same outcome.
    if (angle > 10 && angle < 20) {
        stopClimbToWalkOnSurface();
        return false;
    }
    if (engine::Physics::raycast(spherePosition, -normal, 1, mask)) {
        if (showDebugPrint) Debug::log("ground detected");
        stopClimbToWalkOnSurface();
        return false;
    }
    // The ray step times its own loss with this field, so it is cleared before the climb ends.
    lastTimeSurfaceNotFound = 0;
    stopClimbAndDetectState();
    return false;
}

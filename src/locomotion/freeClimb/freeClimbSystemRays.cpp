// The climbing step with rays: hold the body at a gap from the surface in front, turn it to
// face the surface, carry it round outer and inner corners, slide it down or speed it up on
// request, and let go when the surface disappears or leans too far.
#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/locomotion/freeClimb/freeClimbSystem.h"
#include "src/locomotion/freeClimb/freeClimbZoneSystem.h"

// Gives the angle in degrees from a to b, negative when their cross product points against c, so c
// sets the axis and swapping a and b flips the sign. A zero-length input yields 0, the same result
// as two aligned vectors.
float freeClimbSystem::signedAngle(Vector3 a, Vector3 b, Vector3 c) {
    if (a.magnitude() == 0 || b.magnitude() == 0) return 0;
    const float angle = Vector3::angle(a, b);
    return Vector3::dot(c, Vector3::cross(a, b)) < 0 ? -angle : angle;
}

// Runs one climbing step: read and gate the input, let the ray or sphere step move the body, then
// test for reasons to end the climb. climbActive is read again along the way, since otherwise
// later checks would act on a climb that has already ended. checkTopBottomAndFrontSurfaces comes
// last; its flags limit the input of the next ray step.
void freeClimbSystem::updateControllerBehavior() {
    playerController* motor = mainPlayerController.get();
    if (!climbActive || !motor) return;
    const float now = engine::Time::time();
    if (resetAnimatorIDValue && now > lastTimeClimbActive + 0.3f) {
        setAnimatorInt(actionIDAnimatorID, 0);
        resetAnimatorIDValue = false;
    }
    if (movementInputPausedActive &&
        now > lastTimeClimbActive + minDelayToUseMovementInputOnClimbStart)
        movementInputPausedActive = false;
    const float dt = engine::Time::fixedDeltaTime();
    playerTransformUp = body()->up();
    playerTransformForward = body()->forward();
    currentVerticalMovement = motor->getVerticalInput();
    currentHorizontalMovement = motor->getHorizontalInput();
    isPlayerMovingOn3dWorld = motor->isPlayerMovingOn3dWorld();
    if (movementInputPausedActive || movementInputDisabledOnSurface ||
        adjustingPlayerToSurfaceCollisionDetection)
        currentVerticalMovement = currentHorizontalMovement = 0;
    if (!isPlayerMovingOn3dWorld) currentHorizontalMovement = 0;
    rawAxisValues = motor->getRawAxisValues();
    // A zero raw axis drops what is left in the matching input value, so horizontal 0.4 with raw x
    // 0 becomes 0 at once.
    if (rawAxisValues.x == 0 && std::fabs(currentHorizontalMovement) > 0.001f)
        currentHorizontalMovement = 0;
    if (rawAxisValues.y == 0 && std::fabs(currentVerticalMovement) > 0.001f)
        currentVerticalMovement = 0;
    const bool holding = useRaycastDetectionToClimb
                             ? updateRaycastDetectionState(upPoint(), playerTransformForward, dt)
                             : updateCollisionDetectionState(playerTransformForward, dt);
    if (!holding || !climbActive) return;
    checkSurfaceAngleToStopClimb();
    if (!climbActive) return;
    if (!surfaceFoundOnSide && !adjustingPlayerToSurfaceCollisionDetection)
        checkIfTopSurfaceReached();
    if (!climbActive) return;
    checkTopBottomAndFrontSurfaces();
}

// Finds the surface, gates the input against it, then moves and turns the body; returns false once
// the climb has ended. A corner probe overwrites hit, so the same placement code carries the body
// to the next wall. The corner flags outlive the step: they stay set until the body has turned to
// face lastSideNormal.
bool freeClimbSystem::updateRaycastDetectionState(Vector3 position, Vector3 direction, float dt) {
    playerController* motor = mainPlayerController.get();
    engine::Transform* t = body();
    const int mask = raycastLayermask.value;
    const Vector3 up = playerTransformUp;
    surfaceFoundOnRegularRaycast = false;
    const bool corner = surfaceFoundOnSide || surfaceFoundOnCloseSide;
    float reach = raycastDistance;
    // While rounding a corner the ray aims at the last corner contact with twice the reach, since
    // the wall there need not lie in front of the body. A contact exactly at position gives no
    // direction, so the given one is kept.
    if (corner) {
        const Vector3 toSide = lastSideDirection - position;
        direction = toSide.magnitude() > 0 ? toSide.normalized() : direction;
        reach = 2 * raycastDistance;
    }
    if (movementInputPausedActive) reach += 1;

    if (engine::Physics::raycast(t->position() + up * verticalRaycastOffset, direction, reach,
                                 mask))
        surfaceFoundOnRegularRaycast = true;
    engine::Physics::raycast(position, direction, hit, reach, mask);

    const float horizontal = currentHorizontalMovement;
    if (checkSidesEnabled && !surfaceFoundOnCloseSide && !upperBodySurfaceDetected &&
        !surfaceFoundOnSide &&
        !engine::Physics::raycast(position, direction, raycastDistanceToCheckSides, mask)) {
        Vector3 probe = playerTransformForward;
        Vector3 origin = position;
        // Outer corner: moving right, the probe starts one unit right of and one above the body
        // and is turned 45 degrees back toward it, so it can strike the wall round the edge;
        // moving left mirrors this. With no sideways input it goes straight ahead from position.
        if (horizontal > 0) {
            probe = Quaternion::angleAxis(-45, Vector3::up()) * playerTransformForward;
            origin = t->position() + t->right() + up;
        } else if (horizontal < 0) {
            probe = Quaternion::angleAxis(45, Vector3::up()) * playerTransformForward;
            origin = t->position() - t->right() + up;
        }
        engine::RaycastHit side;
        if (engine::Physics::raycast(origin, probe, side, 3 * raycastDistance, mask)) {
            surfaceFoundOnRegularRaycast = surfaceFoundOnSide = true;
            lastSideDirection = side.point;
            lastSideNormal = side.normal;
            hit = side;
        }
    }
    // Inner corner: a wall directly beside the body on the side it moves toward. It takes over
    // from an outer corner by clearing surfaceFoundOnSide, so the two are not followed together.
    if (checkCloseSidesEnabled && !surfaceFoundOnCloseSide && horizontal != 0) {
        engine::RaycastHit side;
        const Vector3 sideways = horizontal > 0 ? t->right() : -t->right();
        if (engine::Physics::raycast(upPoint(), sideways, side, raycastDistanceToCheckCloseSides,
                                     mask)) {
            surfaceFoundOnCloseSide = surfaceFoundOnRegularRaycast = true;
            surfaceFoundOnSide = false;
            lastSideDirection = side.point;
            lastSideNormal = side.normal;
            hit = side;
        }
    }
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
    // The raw axes must be cleared too: checkCurrentSurfaceDetected aims its probes with them and
    // movementInputPressed is derived from them.
    if (movementInputPausedActive || movementInputDisabledOnSurface) rawAxisValues = Vector2(0, 0);
    checkCurrentSurfaceDetected();
    if (!climbActive) return false;

    // Sliding is played as forced downward input: vertical becomes -1 and sideways input is
    // halved, so 0.8 becomes 0.4. It needs a surface at the legs and one where the input probe
    // looks, so the slide is not forced where the wall has run out.
    if (sliding && !movementInputPausedActive && !cancelMovementInputActive &&
        lowerBodySurfaceDetected && surfaceDetectedOnMovementInputRaycast) {
        currentVerticalMovement = -1;
        rawAxisValues.y = -1;
        currentHorizontalMovement *= 0.5f;
    }
    if (cancelMovementInputActive) {
        currentVerticalMovement = currentHorizontalMovement = 0;
        rawAxisValues = Vector2(0, 0);
    }
    if (!lowerBodySurfaceDetected && !surfaceDetectedOnMovementInputRaycast) {
        currentVerticalMovement = 0;
        rawAxisValues.y = 0;
    }
    // The flags come from the end of the previous step. A surface overhead lets only downward
    // input through (0.8 becomes 0, -0.5 stays), one underneath only upward, and with both the
    // vertical input is 0.
    if (surfaceDetectedAbovePlayer) {
        currentVerticalMovement = std::clamp(currentVerticalMovement, -1.0f, 0.0f);
        rawAxisValues.y = std::clamp(rawAxisValues.y, -1.0f, 0.0f);
    }
    if (surfafeDetectedBelowPlayer) {
        currentVerticalMovement = std::clamp(currentVerticalMovement, 0.0f, 1.0f);
        rawAxisValues.y = std::clamp(rawAxisValues.y, 0.0f, 1.0f);
    }

    // Cleared only now because checkCurrentSurfaceDetected has just used the previous step's value
    // to probe downward during a slide.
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

    // Turbo needs more than 0.7 on either axis. turboActive makes the air speed change and the
    // events fire on the switch alone, while the speed factor is set anew each step.
    currentClimbTurboSpeed = 1;
    if (increaseClimbSpeedActive &&
        (std::fabs(currentVerticalMovement) > 0.7f ||
         std::fabs(currentHorizontalMovement) > 0.7f) &&
        movementInputPressed && !sliding) {
        currentClimbTurboSpeed = climbTurboSpeed;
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

    Rigidbody* rigidbody = mainRigidbody.get();
    if (!rigidbody) return true;
    if (surfaceFoundOnRegularRaycast) {
        if (useMovementCurve && mainMovementCurve.length() > 0)
            currentClimbMovementSpeed = mainMovementCurve.evaluate(currentClimbMovementSpeed);
        // The target stands surfaceOffset off the wall and one unit below the contact. For an
        // upright body, a contact at height 3 on a wall at z 5 facing -z, with an offset of 0.3,
        // gives height 2 and z 4.7.
        const Vector3 target = hit.point + hit.normal * surfaceOffset - up;
        if (Vector3::distance(rigidbody->position(), target) > 0.01f || movementInputPressed ||
            movementInputPausedActive) {
            const float fraction =
                std::clamp(currentClimbTurboSpeed * currentClimbMovementSpeed * dt, 0.0f, 1.0f);
            rigidbody->setPosition(Vector3::lerp(rigidbody->position(), target, fraction));
        }
    }
    if (surfaceFoundOnRegularRaycast || surfaceFoundOnSide || surfaceFoundOnCloseSide) {
        if (useVelocityCurve && mainVelocityCurve.length() > 0)
            currentClimbVelocity = mainVelocityCurve.evaluate(currentClimbVelocity);
        if (movementInputPressed)
            rigidbody->setVelocity(t->transformDirection(Vector3(currentHorizontalMovement,
                                                                 currentVerticalMovement, 0)) *
                                   (currentClimbTurboSpeed * currentClimbVelocity));
    }
    const bool followingCorner = surfaceFoundOnSide || surfaceFoundOnCloseSide;
    motor->currentVelocity =
        movementInputPressed || followingCorner ? rigidbody->velocity() : Vector3::zero();
    // Zeroed only after it has driven the velocity: the body slides down while the animator's
    // vertical value goes to 0.
    if (slidingDownResult) currentVerticalMovement = 0;
    if (Animator* animator = mainAnimator.get()) {
        animator->setFloat(horizontalAnimatorID, currentHorizontalMovement, inputLerpSpeed, dt);
        animator->setFloat(verticalAnimatorID, currentVerticalMovement, inputLerpSpeed, dt);
    }

    Vector3 faceDirection = playerTransformForward;
    float faceReach = raycastDistance;
    // At a corner the facing ray points at the stored contact. Its reach grows by 2, or by 4 when
    // the measured tilt passes 3 degrees, so a raycastDistance of 1 gives 3 or 5.
    if (followingCorner) {
        faceDirection = lastSideDirection - upPoint();
        if (faceDirection.magnitude() > 1) faceDirection = faceDirection.normalized();
        const float tilt = signedAngle(up, getCurrentNormal(), t->right());
        faceReach = raycastDistance + (std::fabs(tilt) > 3 ? 4 : 2);
    }
    engine::RaycastHit face;
    if (engine::Physics::raycast(upPoint(), faceDirection, face, faceReach, mask)) {
        hit = face;
        const float fraction = std::clamp(currentClimbRotationSpeed * dt, 0.0f, 1.0f);
        t->setRotation(Quaternion::lerp(
            t->rotation(), Quaternion::lookRotation(-face.normal, Vector3::up()), fraction));
        if (rotateCameraToPlayerRotationOnClimbActiveEnabled)
            if (engine::Transform* pivot = playerCameraTransform.get())
                pivot->setRotation(Quaternion::lerp(
                    pivot->rotation(),
                    Quaternion::lookRotation(Vector3::cross(pivot->right(), t->up()), t->up()),
                    fraction));
        // The corner is finished once the direction behind the body lies within 2 degrees of
        // lastSideNormal. The test needs a facing hit, so a miss keeps the corner going.
        if (std::fabs(signedAngle(lastSideNormal, -t->forward(), t->up())) < 2)
            surfaceFoundOnSide = surfaceFoundOnCloseSide = false;
    }
    // Mid-corner and right after the grab the forward ray can miss a wall that is still being
    // climbed, so loss is not timed then.
    if (surfaceFoundOnSide || surfaceFoundOnCloseSide || movementInputPausedActive) return true;

    const float now = engine::Time::time();
    // In lastTimeSurfaceNotFound, 0 means no loss is being timed, and one hit resets it. With a
    // limit of 0.5 s, a loss first seen at 10.0 ends the climb once the time passes 10.5.
    if (engine::Physics::raycast(t->position() + t->up() * offsetToCheckIfStopClimbStateOnRaycast,
                                 t->forward(), maxRaycastDistanceToStopClimb, mask)) {
        lastTimeSurfaceNotFound = 0;
    } else {
        if (lastTimeSurfaceNotFound == 0) lastTimeSurfaceNotFound = now;
        if (now > lastTimeSurfaceNotFound + minTimeToStopClimbIfNotSurfaceFound) {
            lastTimeSurfaceNotFound = 0;
            stopClimbAndDetectState();
            return false;
        }
    }
    return true;
}

// Does the work of a view change once: the two flags record the view last handled, so repeat calls
// in the same view return early. With neither flag set, third person skips the animator reset,
// which belongs to coming back from first person.
void freeClimbSystem::updateCheckCameraViewState() {
    playerController* motor = mainPlayerController.get();
    if (!motor) return;
    if (motor->firstPersonActive) {
        if (firstPersonChecked) return;
        if (showDebugPrint) {
            Debug::log("checking swim state on first person");
            if (thirdPersonChecked) Debug::log("reset animator state for first person");
        }
        firstPersonChecked = true;
        thirdPersonChecked = false;
        motor->setPausePlayerRotateToCameraDirectionOnFirstPersonActiveState(true);
        return;
    }
    if (thirdPersonChecked) return;
    if (showDebugPrint) Debug::log("checking swim state on third person");
    if (firstPersonChecked) {
        if (showDebugPrint) Debug::log("reset animator state for first person");
        motor->setOnGroundState(false);
        motor->setOnGroundAnimatorIDValueWithoutCheck(false);
        motor->setFootStepManagerState(true);
        if (Animator* animator = mainAnimator.get()) animator->play(freeClimbAnimatorName);
        setAnimatorBool(externalBehaviorActiveAnimatorID, true);
        resetAnimatorIDValue = true;
        lastTimeClimbActive = engine::Time::time();
    }
    firstPersonChecked = false;
    thirdPersonChecked = true;
    motor->setPausePlayerRotateToCameraDirectionOnFirstPersonActiveState(false);
}

// Looks where the input is heading and decides whether the body may go there. The first ray meets
// the wall from a point shifted toward the input, the second runs along the input itself. Results
// are left in cancelMovementInputActive and surfaceDetectedOnMovementInputRaycast, and a surface
// to ignore may end the climb, so callers must check climbActive afterwards.
void freeClimbSystem::checkCurrentSurfaceDetected() {
    if (!useClimbZoneDetectionRaycast) return;
    engine::Transform* t = body();
    const int mask = raycastLayermask.value;
    Vector3 origin = upPoint() - t->forward() * 0.3f;
    if (rawAxisValues.x > 0)
        origin =
            origin + t->right() * (rawAxisValues.x * rightOffsetToDetectSurfaceOnMovementInput);
    if (rawAxisValues.x < 0)
        origin = origin + t->right() * (rawAxisValues.x * leftOffsetToDetectSurfaceOnMovementInput);
    const float y = slidingDownResult ? -1.0f : rawAxisValues.y;
    if (y > 0) origin = origin + t->up() * (y * upOffsetToDetectSurfaceOnMovementInput);
    if (y < 0) origin = origin + t->up() * (y * downOffsetToDetectSurfaceOnMovementInput);
    // Judges an object only when it differs from the last one, so a verdict stands until the
    // object changes or the first ray misses. Under the zone rule an object without
    // freeClimbZoneSystem blocks movement; one with an ignored tag blocks it or ends the climb.
    const auto judge = [&](SceneObject* object) {
        if (object == previousSurfaceDetected.get()) return;
        previousSurfaceDetected = object;
        if (avoidMovementTowardNoClimbZones)
            cancelMovementInputActive = object->getComponent<freeClimbZoneSystem>() == nullptr;
        if (avoidMovementTowardSurfacesToIgnore) {
            if (tagIsIgnored(*object)) {
                if (stopClimbIfSurfaceToIgnoreDetected)
                    stopClimbAndDetectState();
                else
                    cancelMovementInputActive = true;
            } else if (!avoidMovementTowardNoClimbZones) {
                // Only without the zone rule, as clearing the flag here would undo that rule's
                // verdict.
                cancelMovementInputActive = false;
            }
        }
    };
    if (engine::Physics::raycast(origin, t->forward(), currentSurfaceHit, raycastDistance + 0.3f,
                                 mask)) {
        SceneObject* object = &currentSurfaceHit.collider->sceneObject();
        currentSurfaceDetected = object;
        surfaceDetectedOnMovementInputRaycast = true;
        judge(object);
    } else {
        if (currentSurfaceDetected) {
            currentSurfaceDetected = previousSurfaceDetected = nullptr;
            cancelMovementInputActive = false;
        }
        surfaceDetectedOnMovementInputRaycast = false;
    }
    if (!climbActive || !avoidMovementTowardSurfacesToIgnore || cancelMovementInputActive) return;
    Vector3 probe = t->forward();
    if (rawAxisValues.x != 0) probe = t->right() * rawAxisValues.x;
    // Vertical wins over sideways: raw (1, -1) probes downward.
    if (y != 0) probe = t->up() * y;
    if (engine::Physics::raycast(upPoint() - t->forward() * 0.3f, probe, currentSurfaceHit,
                                 raycastDistance + 0.3f, mask)) {
        SceneObject* object = &currentSurfaceHit.collider->sceneObject();
        currentSurfaceDetected = object;
        surfaceDetectedOnMovementInputRaycast = true;
        judge(object);
    }
}

// Ends the climb after the surface angle has stayed past a limit for
// minTimeAngleLimitReachedToStopClimb. Negative angles are held to the minimum, positive ones to
// the maximum, each with its own timer where 0 means not running.
void freeClimbSystem::checkSurfaceAngleToStopClimb() {
    surfaceAngle = 0;
    engine::Transform* t = body();
    if (engine::Physics::raycast(upPoint(), t->forward(), raycastDistance, raycastLayermask.value))
        surfaceAngle = signedAngle(t->up(), getCurrentNormal(), t->right());
    if (surfaceAngle == 0 || surfaceFoundOnSide || surfaceFoundOnCloseSide) return;
    const float now = engine::Time::time();
    if (surfaceAngle < 0 && stopClimbAtMinAngleOnSurface) {
        if (surfaceAngle < minAngleToStopClimb) {
            if (lastTimeMinAngleOnSurfaceReached == 0) lastTimeMinAngleOnSurfaceReached = now;
        } else {
            lastTimeMinAngleOnSurfaceReached = 0;
        }
    }
    if (surfaceAngle > 0 && stopClimbAtMaxAngleOnSurface) {
        if (surfaceAngle > maxAngleToStopClimb) {
            if (lastTimeMaxAngleOnSurfaceReached == 0) lastTimeMaxAngleOnSurfaceReached = now;
        } else {
            lastTimeMaxAngleOnSurfaceReached = 0;
        }
    }
    // With a limit of 1 s, an angle out of range since 20.0 ends the climb after 21.0; coming back
    // inside the range on the same side starts over.
    const bool minLong =
        lastTimeMinAngleOnSurfaceReached > 0 &&
        now > lastTimeMinAngleOnSurfaceReached + minTimeAngleLimitReachedToStopClimb;
    const bool maxLong =
        lastTimeMaxAngleOnSurfaceReached > 0 &&
        now > lastTimeMaxAngleOnSurfaceReached + minTimeAngleLimitReachedToStopClimb;
    if (minLong || maxLong) {
        lastTimeMinAngleOnSurfaceReached = lastTimeMaxAngleOnSurfaceReached = 0;
        stopClimbAndDetectState();
    }
}

// Refreshes the flags with which the next ray step blocks input and decides whether to look round
// an outer corner.
void freeClimbSystem::checkTopBottomAndFrontSurfaces() {
    playerController* motor = mainPlayerController.get();
    engine::Transform* t = body();
    const int mask = raycastLayermask.value;
    const Vector3 position = t->position();
    const Vector3 up = t->up();
    if (checkSurfaceForLowerBodyEnabled) {
        if (useHangStateOnNoSurfaceOnLowerBody) {
            const bool legs = engine::Physics::raycast(position + up * lowerBodyRaycastOffset,
                                                       t->forward(), 1.1f, mask);
            if (legs && !lowerBodySurfaceDetected) {
                lowerBodySurfaceDetected = true;
                motor->setCurrentAirIDValue(-1);
            } else if (!legs && lowerBodySurfaceDetected) {
                lowerBodySurfaceDetected = false;
                motor->setCurrentAirIDValue(0);
            }
        } else if (!lowerBodySurfaceDetected) {
            // Without the hang option the legs count as on the wall, which keeps the ray step from
            // blocking vertical movement for a missing surface there.
            lowerBodySurfaceDetected = true;
            motor->setCurrentAirIDValue(-1);
        }
        upperBodySurfaceDetected = engine::Physics::raycast(position + up * upperBodyRaycastOffset,
                                                            t->forward(), 1.1f, mask);
    }
    engine::RaycastHit probe;
    // A surface counts only if it faces the body within 25 degrees: a level ceiling over an
    // upright body gives 0, one sloped by 30 gives 30 and does not block. The normal is read only
    // after the ray has hit.
    if (checkSurfaceAbovePlayerEnabled)
        surfaceDetectedAbovePlayer =
            engine::Physics::raycast(position + up * abovePlayerRaycastOffset, up, probe, 0.9f,
                                     mask) &&
            std::fabs(signedAngle(probe.normal, -up, t->right())) < 25;
    if (checkSurfaceBelowPlayerEnabled)
        surfafeDetectedBelowPlayer =
            engine::Physics::raycast(position + up * belowPlayerRaycastOffset, -up, probe, 0.9f,
                                     mask) &&
            std::fabs(signedAngle(probe.normal, up, t->right())) < 25;
}

// Both climbing steps call this when turbo switches on or off. They invoke
// eventOnRegularClimbSpeed directly, so that one does not depend on useEventOnTurbo.
void freeClimbSystem::checkEventsOnTurbo(bool state) {
    if (!useEventOnTurbo) return;
    if (state)
        eventOnStartTurbo.invoke();
    else
        eventOnEndTurbo.invoke();
}

// The hooked character's physics step: the straight pull toward the tip, the swing on its rope
// joint, the stuck check, the closest-surface search for a swing point, the jump off a swing
// and the chaining of swings while an input is held.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/springJoint.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/locomotion/grapplingHook/grapplingHookSystem.h"

namespace {

// Vectors shorter than 1e-5 come back as zero, so a character standing on its target gets no
// direction instead of a division by almost nothing.
Vector3 normalizeOrZero(Vector3 v) {
    return v.magnitude() < 1e-5f ? Vector3::zero() : v.normalized();
}

// A rope shorter than this ends the swing.
constexpr float shortestRope = 3;

}  // namespace

// Subtracts the part of v along world up, so (3, 4, 0) becomes (3, 0, 0). The result isn't
// normalised.
Vector3 grapplingHookSystem::ToHorizontal(Vector3 v) {
    const Vector3 up = Vector3::up();
    const float upSquared = Vector3::dot(up, up);
    if (upSquared < std::numeric_limits<float>::min()) return v;
    return v - up * (Vector3::dot(v, up) / upSquared);
}

Vector3 grapplingHookSystem::TransformDirectionHorizontal(const engine::Transform& t, Vector3 v) {
    return normalizeOrZero(ToHorizontal(t.transformDirection(v)));
}

void grapplingHookSystem::updateGrapplingHookState() {
    if (!grapplingHookActive) return;
    if (attractingObjectActive) {
        applyAttractionForces();
        return;
    }
    applyHookForces();
    // The force step can end the hook, so the flag is read again before a view event is raised.
    // The stored view limits events to real changes.
    if (!grapplingHookActive || !useEventsOnChangeCameraView) return;
    const playerController* motor = mainPlayerController.get();
    const bool firstPerson = motor && motor->isPlayerOnFirstPerson();
    if (firstPerson == previoslyFirstPersonActive) return;
    previoslyFirstPersonActive = firstPerson;
    if (firstPerson)
        eventOnSetFirstPersonView.invoke();
    else
        eventOnSetThirdPersonView.invoke();
}

// Measures the rope, then hands over to updateSwingForces or builds the pull force for the motor.
// The end action and the stuck check belong to the pull alone.
void grapplingHookSystem::applyHookForces() {
    playerController* motor = mainPlayerController.get();
    if (!motor) return;
    const Vector3 a = characterPoint();
    const Vector3 b = targetPoint();
    currentForceToApply = Vector3::zero();
    currentDistance = Vector3::distance(a, b);
    engine::Transform* body = character();
    const Vector3 up = body->up();

    if (useSwingForcesActive) {
        updateSwingForces(a, b);
        if (!grapplingHookActive) return;
    } else {
        // Pulled to an object with its own values, the character stops at its distance.
        currentMinDistanceToStopAttractObject =
            attractPlayerActive && useCustomForceAttractionValues
                ? customMinDistanceToStopAttractObject
                : minDistanceToAttract;
        if (currentDistance <= currentMinDistanceToStopAttractObject) {
            removeHook();
            return;
        }
        pullForceToApply = normalizeOrZero(b - a);
        pullForceToApplyNormalize = normalizeOrZero(pullForceToApply);
        currentMovementSpeed = increaseSpeedActive ? increasedMovementSpeed : regularMovementSpeed;
        Vector3 force = pullForceToApply * currentMovementSpeed;
        // The cross product gives the sideways axis: up (0, 1, 0) and a pull along (0, 0, 1) yield
        // (1, 0, 0). It shortens as the pull nears vertical, so sideways input fades there.
        const Vector3 sideways = Vector3::cross(up, pullForceToApply) * motor->getHorizontalInput();
        float vertical = motor->getVerticalInput();
        if (ignoreBackWardsMovementOnHook) vertical = std::clamp(vertical, 0.0f, 1.0f);
        const Vector3 along =
            useVerticalMovementOnHook ? up * vertical : pullForceToApply * vertical;
        movementDirection = (sideways + along) * inputMovementMultiplier;
        force = force + movementDirection;
        if (addVerticalFallingSpeed) force = force - up * verticalFallingSpeed;
        currentForceToApply = force;
        motor->setExternalForceOnAir(force, airControlAmount);
        lastVelocityAdded = force;
    }

    if (rotatePlayerTowardTargetDirection) {
        engine::Transform* turned = body;
        if (motor->isFullBodyAwarenessActive() && motor->playerCameraTransform)
            turned = motor->playerCameraTransform.get();
        const Vector3 turnedUp = turned->up();
        // Dropping the part along up leaves a direction in the turning plane, so the height of the
        // target doesn't distort the signed angle.
        pullForceToApplyNormalize = pullForceToApplyNormalize -
                                    turnedUp * Vector3::dot(pullForceToApplyNormalize, turnedUp);
        angleToTargetDirection =
            Vector3::signedAngle(turned->forward(), pullForceToApplyNormalize, turnedUp);
        // Each step closes a fraction of the remaining angle: 40 degrees at a speed of 10 and a
        // step of 0.02 s turns by 40 * 0.5 * 10 * 0.02 = 4 degrees. The turn slows as it nears the
        // target.
        if (std::fabs(angleToTargetDirection) > minAngleDifferenceToRotatePlayer)
            turned->rotate(Vector3::up(), angleToTargetDirection * 0.5f * rotatePlayerSpeed *
                                              engine::Time::fixedDeltaTime());
    }

    if (useSwingForcesActive) return;
    // With an initial distance of 20 and a fraction of 0.3, the end action starts below 6. The
    // flag is set even with animator states off, so this block doesn't repeat each step.
    if (!closeToReachTargetChecked &&
        currentDistance < initialDistanceToTarget * minDistancePercentageToUseHookEndAction) {
        if (setAnimatorState) {
            setActionID(hookEndActionID);
            if (Animator* animator = mainAnimator.get())
                animator->crossFadeInFixedTime(hookEndActionName, 0.1f);
        }
        closeToReachTargetChecked = true;
    }
    checkIfObjectIsMoving();
}

// Compares distances at intervals of timeToStopHookIfStuck and removes the hook after an interval
// with too little progress. applyHookForces refreshes currentDistance before each call.
void grapplingHookSystem::checkIfObjectIsMoving() {
    if (!checkIfObjectStuck || !grapplingHookActive) return;
    const float now = engine::Time::time();
    // Zero means no interval has begun, so the first call records the starting distance and time.
    if (lastTimeObjectMoving == 0) {
        currentDistance = Vector3::distance(character()->position(), targetPoint());
        lastDistanceToObject = currentDistance;
        lastTimeObjectMoving = now;
    }
    if (now <= lastTimeObjectMoving + timeToStopHookIfStuck) return;
    const float elapsed = now - lastTimeObjectMoving;
    lastTimeObjectMoving = now;
    // Stuck when the distance shrank by no more than the minimum over the wait.
    const bool stuck = lastDistanceToObject <= currentDistance + minDistanceToCheckStuck;
    // The baseline moves on with each interval, so progress is judged per interval. With a minimum
    // of 0.5, going from 12 to 11.8 is stuck (12 <= 12.3), but going from 12 to 11 isn't (12 >
    // 11.5).
    lastDistanceToObject = currentDistance;
    if (!stuck) return;
    if (showDebugPrint)
        Debug::log("position hasn't changed in " + std::to_string(elapsed) + " time, stop hook");
    removeHook();
}

// A distance of 10 gives a maximum of 8 and a minimum of 2.5. The maximum is below the length
// passed in, so passing the current length makes the spring draw the body in, and repeating that
// keeps shortening the rope.
void grapplingHookSystem::setRopeLimits(float distance) {
    if (engine::SpringJoint* joint = swingJoint.get()) {
        joint->maxDistance = 0.8f * distance;
        joint->minDistance = 0.25f * distance;
    }
}

// Swings a separate rigidbody on the spring joint and places the character's body on it. Pull
// requests are gathered first, then forces and rope limits are applied, then the body is moved.
// The short-rope and ground tests can both remove the hook, and the method returns at once when
// they do.
void grapplingHookSystem::updateSwingForces(Vector3 characterPoint, Vector3 targetPoint) {
    playerController* motor = mainPlayerController.get();
    Rigidbody* swing = mainSwingRigidbody.get();
    if (!motor || !swing) return;
    const float now = engine::Time::time();
    const bool world3d = isPlayerMovingOn3dWorld;
    const Vector2 axis = motor->getRawAxisValues();
    movementDirection =
        normalizeOrZero(world3d ? Vector3(axis.x, 0, axis.y) : Vector3(axis.x, 0, 0));

    // An automatic pull outlives its last trigger by half a second: triggered at 10.0, it ends
    // after 10.5. Each trigger below restarts that time, so a lasting condition keeps the pull
    // running. Zero means idle.
    if (lastTimeAutomaticPullActive > 0 && now > lastTimeAutomaticPullActive + 0.5f)
        lastTimeAutomaticPullActive = 0;
    if (lastTimeAutomaticPullActive <= 0) automaticPullActive = false;
    const auto trigger = [&] {
        automaticPullActive = true;
        lastTimeAutomaticPullActive = now;
    };
    const Vector3 up = character()->up();
    if (world3d && engine::Physics::raycast(characterPoint, -up, raycastDistanceToCheckBelowPlayer,
                                            layerToCheckSurfaces.value))
        trigger();
    // A fresh throw also pulls for a while. lastTimeHookActivatedPlayerOnGround is used as a flag
    // here, not as a time.
    const float autoPull = lastTimeHookActivatedPlayerOnGround ? durationAutoPullOnThrowHookOnGround
                                                               : durationAutoPullOnThrowHookOnAir;
    if (autoPull > 0 && now < lastTimeHookActive + autoPull) trigger();
    if (useMaxSwingLength && currentDistance > maxSwingLength) trigger();

    if (currentDistance < shortestRope) {
        removeHook();
        return;
    }

    // Stays zero in 2.5D without a locked camera, leaving gravity as the only part of the force.
    // In 3D the input is flattened, so a tilted camera adds no vertical push.
    Vector3 direction;
    playerCamera* camera = mainPlayerCamera.get();
    if (world3d) {
        engine::Transform* rig = motor->playerCameraTransform.get();
        direction = rig ? TransformDirectionHorizontal(*rig, movementDirection) : movementDirection;
    } else if (engine::Transform* locked = camera ? camera->getLockedCameraTransform() : nullptr) {
        direction = locked->right() * movementDirection.x;
    }
    const float precision =
        increaseSpeedActive ? airControlPrecisionIncreasedSpeed : airControlPrecisionRegularSpeed;
    const float gravity = gravityForceDown * (world3d ? 1.0f : gravityForceDownMultiplier2_5d);
    swingMovementDirection = direction * precision - motor->getCurrentNormal() * gravity;
    swing->addForce(swingMovementDirection, swingForceMode);

    // In 2.5D the vertical axis works the rope instead of steering: up pulls, down extends and
    // zero clears both flags. During an automatic pull the axis is ignored and the flags keep
    // their values.
    if (!world3d && !automaticPullActive) {
        if (axis.y == 0) {
            manualPullActive = manualExtendActive = false;
        } else if (axis.y < 0) {
            if (manualExtendEnabled && !manualExtendActive) {
                manualExtendActive = true;
                manualPullActive = false;
            }
        } else if (manualPullEnabled && !manualPullActive) {
            manualPullActive = true;
            manualExtendActive = false;
        }
    }
    if (automaticPullActive) {
        float force =
            lastTimeHookActivatedPlayerOnGround ? hookPullForceOnGround : hookPullForceOnAir;
        if (!world3d) force *= hookPullForceMultiplier2_5d;
        swing->addForce(normalizeOrZero(targetPoint - swing->position()) * force *
                            engine::Time::smoothDeltaTime(),
                        hookPullForceMode);
        setRopeLimits(Vector3::distance(swing->position(), targetPoint));
    }
    const float ropeLength = Vector3::distance(swing->position(), targetPoint);
    // Both values are lengths, despite their names. A rope of 10 with a pull of 1 is passed on as
    // 9, giving limits of 7.2 and 2.25.
    if (manualPullActive) setRopeLimits(ropeLength - hookManualPullForce);
    if (manualExtendActive) setRopeLimits(ropeLength + hookManualExtendForce);
    // Zero turns the speed limit off; otherwise the velocity is shortened and keeps its direction.
    if (maxSwingSpeedClamp != 0 && swing->velocity().magnitude() > maxSwingSpeedClamp)
        swing->setVelocity(swing->velocity().normalized() * maxSwingSpeedClamp);

    currentDistance = Vector3::distance(characterPoint, grapplingHookTipTransform->position());
    if (world3d) motor->setExtraCharacterVelocity(swing->velocity());
    // The character's body shares the swing body's position from here on, which is why addJoint
    // turns off collisions between their colliders.
    if (Rigidbody* body = mainRigidbody.get()) body->setPosition(swing->position());

    if (checkIfTooCloseToGroundToStopSwing && now > lastTimeHookActive + 0.6f &&
        (!automaticPullActive || !onlyCheckIfCloseToGroundWhenAutomaticPullNotActive)) {
        // The ray starts one up vector above the character, and that length counts toward the
        // distance: with 1.5 it reaches 0.5 below the character's position.
        const Vector3 from = character()->position() + up;
        if (engine::Physics::raycast(from, -up, minDistanceToStopSwingOnGroundDetected,
                                     layerToCheckSurfaces.value)) {
            removeHook();
            return;
        }
    }

    const Vector3 toTarget = ToHorizontal(targetPoint - character()->position());
    // Above 90 degrees the target is behind the character, so the swing has passed its centre. The
    // flag makes each crossing act once, and swingChainTask reads the stored time, where -1 means
    // not passed.
    angleWithCenter = Vector3::angle(character()->forward(), toTarget);
    if (angleWithCenter > 90 && !swingPassCenterChecked) {
        if (setAnimatorState) setActionID(swingMovingPassCenterID);
        swingPassCenterChecked = true;
        lastTimeSwingPassCenterChecked = now;
        if (showDebugPrint) Debug::log("swing center reached");
    } else if (angleWithCenter <= 90 && swingPassCenterChecked) {
        if (setAnimatorState) setActionID(swingMovingForwardID);
        swingPassCenterChecked = false;
        lastTimeSwingPassCenterChecked = -1;
        if (showDebugPrint) Debug::log("swing moving forward reached");
    }
}

// Moves the character's motion onto the swing body and ties that body to the anchor. Pose and
// velocity are copied so the swing keeps the speed of the approach, and the object is activated
// last, once the joint is set up.
void grapplingHookSystem::addJoint(Vector3 anchor) {
    Rigidbody* swing = mainSwingRigidbody.get();
    Rigidbody* body = mainRigidbody.get();
    engine::SpringJoint* joint = swingJoint.get();
    if (!swing || !joint) return;
    if (body) {
        swing->setPosition(body->position());
        swing->setRotation(body->rotation());
        swing->setVelocity(body->velocity());
        swing->sceneObject().transform().setPosition(body->position());
    }
    playerController* motor = mainPlayerController.get();
    if (isPlayerMovingOn3dWorld) {
        joint->damper = swingDamper;
    } else {
        const bool alongX = motor && motor->isMoveInXAxisOn2_5d();
        // Locks the axis across the 2.5D path: Z when moving along X, otherwise X. removeJoint
        // lifts this position lock.
        swing->setConstraints(engine::RigidbodyConstraints::FreezeRotation |
                              (alongX ? engine::RigidbodyConstraints::FreezePositionZ
                                      : engine::RigidbodyConstraints::FreezePositionX));
        joint->damper = swingDamper2_5d;
    }
    joint->setAutoConfigureConnectedAnchor(false);
    joint->setConnectedAnchor(anchor);
    setRopeLimits(Vector3::distance(character()->position(), anchor));
    Collider* swingCollider = mainSwingCollider.get();
    Collider* mainCollider = motor ? motor->getMainCollider() : nullptr;
    if (swingCollider && mainCollider)
        engine::Physics::ignoreCollision(*swingCollider, *mainCollider);
    swing->sceneObject().setActive(true);
}

// Undoes addJoint. The velocity is read before the swing object is deactivated, and the motor's
// extra velocity is cleared before the momentum is added, so the swing's speed isn't counted
// twice.
void grapplingHookSystem::removeJoint() {
    Rigidbody* swing = mainSwingRigidbody.get();
    if (!swing) return;
    const Vector3 velocity = swing->velocity();
    playerController* motor = mainPlayerController.get();
    if (motor) motor->setExtraCharacterVelocity(Vector3::zero());
    swing->sceneObject().setActive(false);
    // The character keeps the swing's momentum.
    if (motor) motor->addExternalForce(velocity);
    if (!isPlayerMovingOn3dWorld)
        swing->setConstraints(engine::RigidbodyConstraints::FreezeRotation);
    if (engine::SpringJoint* joint = swingJoint.get()) {
        joint->setConnectedAnchor(Vector3::zero());
        joint->minDistance = joint->maxDistance = 0;
    }
}

// Tilts a base direction by rightAngle, sweeps rays to one side of it and keeps the closest hit;
// in 2.5D a second sweep can follow. On success hit and currentRaycastDirection describe the same
// ray.
bool grapplingHookSystem::checkGetClosestSurfaceIfNotFoundOnMainRaycast(float rightAngle) {
    playerController* motor = mainPlayerController.get();
    const bool world3d = isPlayerMovingOn3dWorld;
    Vector3 base, axis;
    if (world3d) {
        engine::Transform* rig = motor ? motor->playerCameraTransform.get() : nullptr;
        base = rig ? rig->forward() : character()->forward();
        axis = rig ? rig->right() : character()->right();
    } else {
        base = character()->up();
        playerCamera* camera = mainPlayerCamera.get();
        engine::Transform* locked = camera ? camera->getLockedCameraTransform() : nullptr;
        axis = locked ? locked->forward() : Vector3(0, 0, 1);
        if (motor && !motor->isPlayerLookingAtRightOn2_5d()) axis = -axis;
    }
    // In 3D, with right (1, 0, 0) and an angle of 45, forward (0, 0, 1) becomes (0, 0.71, 0.71),
    // an upward aim. In 2.5D the up vector leans to the side the character faces.
    base = Quaternion::angleAxis(-rightAngle, axis) * base;

    const float range = swingClosestSurfaceAngleSearchRange.y;
    if (range >= 0) {
        bool any = false;
        engine::RaycastHit closest;
        Vector3 closestDirection;
        const Vector3 sweepAxis = world3d ? Vector3::up() : Vector3(0, 0, 1);
        // A range of 30 casts seven rays, from 0 to 30. Zero still casts the base direction, and a
        // negative range skips the sweep.
        for (float angle = 0; angle <= range; angle += 5) {
            const Vector3 direction = Quaternion::angleAxis(angle, sweepAxis) * base;
            engine::RaycastHit candidate;
            if (!engine::Physics::raycast(currentRaycastPosition, direction, candidate,
                                          maxRaycastDistance, layerToCheckSurfaces.value))
                continue;
            // The best hit stays in a local, so later misses can't disturb it. On equal distances
            // the earlier angle wins.
            if (!any || candidate.distance < closest.distance) {
                closest = candidate;
                closestDirection = direction;
            }
            any = true;
        }
        if (any) {
            hit = closest;
            currentRaycastDirection = closestDirection;
            return true;
        }
    }
    // This sweep takes its size from a negative x: -40 casts nine rays, from 0 to 40. It accepts
    // the first hit, not the closest, and stops after 101 rays.
    if (world3d || swingClosestSurfaceAngleSearchRange.x > 0) return false;
    int casts = 0;
    for (float angle = 0; angle <= -swingClosestSurfaceAngleSearchRange.x && casts < 101;
         angle += 5, ++casts) {
        const Vector3 direction = Quaternion::angleAxis(-angle, Vector3::right()) * base;
        if (engine::Physics::raycast(currentRaycastPosition, direction, hit, maxRaycastDistance,
                                     layerToCheckSurfaces.value)) {
            currentRaycastDirection = direction;
            return true;
        }
    }
    return false;
}

// Releases the hook before giving the jump impulse, in which y acts along the character's up and z
// along its forward. The time stored at the end delays the next chained throw.
void grapplingHookSystem::inputUseJumpOnSwing() {
    if (!grapplingHookEnabled || !grapplingHookActive || !useSwingForcesActive ||
        !jumpOnSwingEnabled)
        return;
    removeGrapplingHook();
    if (useSwingJumpOnAir) setActionID(swingJumpOnAirID);
    const Vector3 amount =
        isPlayerMovingOn3dWorld ? jumpOnSwingForceAmount : jumpOnSwingForceAmount2_5d;
    engine::Transform* body = character();
    if (playerController* motor = mainPlayerController.get())
        motor->useJumpPlatform(body->up() * amount.y + body->forward() * amount.z,
                               engine::ForceMode::Impulse);
    lastTimeSwingHoldStopped = engine::Time::time();
}

// The flag serves both modes: it selects the pull speed in applyHookForces and the air control
// precision in updateSwingForces. Without a camera only the speed changes.
void grapplingHookSystem::inputIncreaseOrDecreaseMovementSpeed(bool state) {
    if (!grapplingHookEnabled || !grapplingHookActive) return;
    increaseSpeedActive = state;
    playerCamera* camera = mainPlayerCamera.get();
    if (!camera) return;
    if (changeFovOnHookActive)
        camera->setMainCameraFov(state ? increaseSpeedFov : regulaFov, changeFovSpeed);
    if (useCameraShake)
        camera->setShakeCameraState(true, state ? increaseCamaraShakeName : regularCameraShakeName);
}

// Pull and extend exclude each other, so setting one, even to false, clears the other.
void grapplingHookSystem::inputSetManualPullActiveState(bool state) {
    if (!grapplingHookEnabled || !grapplingHookActive || !useSwingForcesActive ||
        !manualPullEnabled)
        return;
    manualPullActive = state;
    manualExtendActive = false;
}

void grapplingHookSystem::inputSetManualExtendActiveState(bool state) {
    if (!grapplingHookEnabled || !grapplingHookActive || !useSwingForcesActive ||
        !manualExtendEnabled)
        return;
    manualExtendActive = state;
    manualPullActive = false;
}

void grapplingHookSystem::inputToggleManualPullActiveState() {
    if (!grapplingHookEnabled || !grapplingHookActive || !useSwingForcesActive ||
        !manualPullEnabled)
        return;
    manualPullActive = !manualPullActive;
    manualExtendActive = false;
}

// The draw must fall below the probability, so 0 never jumps and 30 jumps about three times in
// ten.
void grapplingHookSystem::endSwingWithDraw() {
    if (engine::Random::range(0, 100) < probabilityToUseJumpOnSwingEnd)
        inputUseJumpOnSwing();
    else
        removeHook();
}

// A running chain is stopped before a new one starts, so two tasks don't throw at once. Releasing
// the input ends the present swing as well as the chain.
void grapplingHookSystem::inputSetSwingHoldInputActive(bool state) {
    if (!grapplingHookEnabled || !chainNextSwingIfInputHold) return;
    swingHoldInputActive = state;
    stopTask(swingChainCoroutine);
    if (state) {
        swingChainCoroutine = startTask(swingChainTask());
        return;
    }
    if (grapplingHookActive) endSwingWithDraw();
}

// Works in physics steps: while hooked it waits for the moment to let go, and while free it waits
// out the pause and throws again. A throw's success is read from grapplingHookActive.
engine::Task grapplingHookSystem::swingChainTask() {
    while (true) {
        co_await engine::waitForFixedUpdate();
        const float now = engine::Time::time();
        if (grapplingHookActive) {
            // With a minimum of 0.4 s, a swing ends 0.4 s after passing the centre. One that
            // hasn't passed it ends 1.2 s after lastTimeHookActive, so it can't hold up the chain.
            const bool afterCenter =
                lastTimeSwingPassCenterChecked != -1 &&
                now > lastTimeSwingPassCenterChecked + minTimeToKeepSwingBeforeNext;
            const bool beforeCenter = lastTimeSwingPassCenterChecked == -1 &&
                                      now > lastTimeHookActive + 3 * minTimeToKeepSwingBeforeNext;
            if (afterCenter || beforeCenter) {
                endSwingWithDraw();
                lastTimeSwingHoldStopped = now;
            }
            continue;
        }
        if (now <= lastTimeSwingHoldStopped + minWaitTimeToThrowNextSwing) continue;
        inputThrowGrapplingHook();
        if (grapplingHookActive) {
            lastTimeSwingHoldStopped = -1;
        } else if (stopSwingHoldChainIfNotSurfaceLocated) {
            swingHoldInputActive = false;
            co_return;
        } else {
            // A failed throw restarts the pause, so retries come at that interval and not on every
            // physics step.
            lastTimeSwingHoldStopped = now;
        }
    }
}

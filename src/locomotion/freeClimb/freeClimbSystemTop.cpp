// Climbing over the top edge: with a wall at the feet and none at head height, the edge is
// searched upward in small steps; a wall close to vertical with a top that is not too steep
// hands the character to the climb-over action placed at the edge. With the contact sphere a
// gently sloped top is walked onto instead.
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "src/actions/actionSystem.h"
#include "src/character/controller/playerController.h"
#include "src/locomotion/freeClimb/freeClimbSystem.h"

// Raises the flag and starts the cross-fade before stopClimbAndDetectState, so the flag is already
// set while the climb is being ended.
void freeClimbSystem::stopClimbToWalkOnSurface() {
    stopClimbToWalkOnSurfaceActive = true;
    if (Animator* animator = mainAnimator.get())
        animator->crossFadeInFixedTime(stopClimbToWalkOnSurfaceActionName, 0.1f);
    lastTimeSurfaceNotFound = 0;
    stopClimbAndDetectState();
}

// Works in three stages: two short rays decide whether the body is near a top at all, a stepped
// search finds the last wall hit below the edge, and the angles found there choose between doing
// nothing, walking off and the climb-over. Every early return before the climb-over leaves the
// climb itself running, apart from the walk-off, which ends it.
void freeClimbSystem::checkIfTopSurfaceReached() {
    playerController* motor = mainPlayerController.get();
    engine::Transform* t = body();
    if (!motor || !t) return;
    const int mask = raycastLayermask.value;
    const Vector3 normal = motor->getCurrentNormal();
    const Vector3 up = t->up(), right = t->right(), forward = t->forward();
    // Signed about the body's right axis. Up to 5 degrees either way the plain forward is used; at
    // 12 the forward is turned by 12 about that axis, which keeps the probe square to the
    // controller's normal instead of the leaning body.
    const float tilt = signedAngle(up, normal, right);
    // Levelled against the gravity when the body leans.
    const Vector3 probe =
        std::fabs(tilt) > 5 ? Quaternion::angleAxis(tilt, right) * forward : forward;

    const auto walkOff = [&] {
        stopClimbToWalkOnSurface();
        Debug::log("stop climb to walk normally");
    };
    // Applies only with the contact sphere. Both limits are exclusive, so a contact 15 degrees off
    // the normal ends the climb while exactly 10 or 20 does not. The latest climb normal is used
    // only while there are climb contacts.
    const auto walkOffCheck = [&] {
        if (useRaycastDetectionToClimb) return;
        const Vector3 contact = climbContactCount > 0 ? lastClimbNormal : contactNormal;
        const float angle = Vector3::angle(normal, contact);
        if (angle > 10 && angle < 20) {
            if (showDebugPrint)
                Debug::log("surface valid to climb on top by stopping climb " +
                           std::to_string(angle) + " " + contact.toString());
            walkOff();
        }
    };
    // The search goes on only when the upper ray misses and the lower one hits. In every other
    // case the upper part is still wall or there is no wall ahead, and only the walk-off is
    // considered.
    if (engine::Physics::raycast(t->position() + up * checkTopSurfaceRaycastOffset, probe, 2,
                                 mask) ||
        !engine::Physics::raycast(t->position(), probe, 2, mask)) {
        walkOffCheck();
        return;
    }

    // The edge: rise until the forward ray passes over the wall.
    float reach = tilt < -8 ? 2.0f : 2.6f;
    if (tilt < -8) Debug::log("looking down");
    // The start lies 0.6 behind the body, so a reach of 2.6 covers 2.0 in front of it and a reach
    // of 2.0 covers 1.4.
    Vector3 origin = t->position() + up * 0.5f - forward * 0.6f;
    engine::RaycastHit last, probeHit;
    bool hitOnce = false, edgeFound = false;
    // Eighty steps of 0.04 cover 3.2 units of height. A wall still hit on the last step leaves
    // edgeFound false, the same result as a first ray that misses.
    for (int i = 0; i < 80 && !edgeFound; i++) {
        if (engine::Physics::raycast(origin, forward, probeHit, reach, mask)) {
            // The ray that ends the search misses, so the hit before it is kept apart: the edge
            // point and the wall normal both come from it.
            last = probeHit;
            hitOnce = true;
            origin += up * 0.04f;
            // Shortening the reach makes a distant or receding wall count as passed. With a
            // starting reach of 2.6, a wall that stays 2.25 away is hit six times, the reach falls
            // to 2.24, and the next ray misses.
            if (tilt < -8 && reach > 1.5f)
                reach -= 0.05f;
            else if (reach > 2 && probeHit.distance > 2)
                reach -= 0.06f;
        } else if (!hitOnce) {
            // The same ray from the same place would miss again: give up for this step.
            Debug::log("NO LOCATED");
            break;
        } else {
            edgeFound = true;
        }
    }
    if (!edgeFound) {
        if (showDebugPrint) Debug::log("surface to climb not detected");
        return;
    }
    // One step above the last hit, matching the height at which the ray first passed over.
    const Vector3 edge = last.point + up * 0.04f;
    engine::RaycastHit top;
    // An unsigned angle cannot be negative, so -1 can stand for no top found.
    float topAngle = -1;
    // Starts 0.2 beyond the edge along the normal and runs forward and down at 45 degrees, to land
    // on the surface behind the edge.
    if (engine::Physics::raycast(edge + normal * 0.2f, (forward - up).normalized(), top, 3.3f,
                                 mask))
        topAngle = Vector3::angle(normal, top.normal);
    const float wallAngle = signedAngle(normal, last.normal, right);
    // A vertical wall gives 90 or -90, so the distance from 90 is what counts: -80 is 10 off and
    // passes a limit of 15. A missing top passes here and is turned down below only with the
    // contact sphere.
    bool rejected = std::fabs(std::fabs(wallAngle) - 90) > maxAngleDifferenceOnSurfaceToClimb ||
                    (topAngle != -1 && topAngle > maxAngleDifferenceOnSurfaceToClimb);
    if (!rejected && !useRaycastDetectionToClimb) {
        if (showDebugPrint)
            Debug::log("surface valid to climb on top " + std::to_string(topAngle) + "  " +
                       std::to_string(wallAngle));
        if (topAngle == -1) {
            rejected = true;
        } else {
            if (showDebugPrint) Debug::log("Top surface angle is " + std::to_string(topAngle));
            const float slope = std::fabs(topAngle);
            // A slope of 15 asks for a walk, yet with a body tilt under 30 the request is
            // withdrawn below and the climb-over is used. The walk therefore remains for a
            // strongly tilted body.
            bool walk = slope > 10 && slope < 20;
            if (slope > 30) {
                rejected = true;
            } else if (std::fabs(tilt) < 30) {
                if (showDebugPrint) Debug::log("checking if climb on top on low player rotation");
                if (edge != Vector3::zero()) {
                    if (showDebugPrint)
                        Debug::log("surface to climb target position by raycast located");
                    if (slope <= maxAngleDifferenceOnSurfaceToClimb) {
                        if (showDebugPrint)
                            Debug::log("climb on top on low rotation checked properly, activating");
                        walk = false;
                    }
                }
            }
            if (!rejected && walk) {
                walkOff();
                return;
            }
        }
    }
    if (rejected || edge == Vector3::zero()) return;

    // The climb-over: the action's holder goes to the edge, facing the wall.
    isFirstPersonActive = motor->isPlayerOnFirstPerson();
    // The holder follows the player's temporary parent if there is one; otherwise a null parent
    // detaches it from whatever parent an earlier climb gave it.
    engine::Transform* parent =
        motor->isPlayerSetAsChildOfParent() ? motor->getCurrentTemporalPlayerParent() : nullptr;
    engine::Transform* holder = climbSurfaceActionSystemTransform.get();
    if (holder) {
        holder->setParent(parent);
        if (auto* action = holder->sceneObject().getComponent<actionSystem>()) {
            action->setPlayerParentDuringActionActiveValues(parent != nullptr, parent);
            if (isFirstPersonActive)
                action->setUseMovingPlayerToPositionTargetValues(true, climbSurfaceTopSpeed, 0);
            else
                action->setUseMovingPlayerToPositionTargetValues(false, 0, 0);
        }
    }
    // Set before the climb is stopped, so the flag is already up while stopClimbAndDetectState
    // runs. Without a holder the climb still ends, but no action is placed or started.
    climbingOnTopInProcess = true;
    stopClimbAndDetectState();
    if (!holder) return;
    holder->setPosition(edge);
    holder->setRotation(Quaternion::lookRotation(-last.normal, Vector3::up()));
    // Pitch is corrected before yaw, because the yaw below turns about the holder's up axis and
    // needs that axis already brought towards the normal. Yaw differences of 5 degrees or less are
    // left alone.
    if (holder->up() != normal) {
        const float pitch = signedAngle(holder->up(), normal, holder->right());
        if (pitch != 0) holder->rotate(holder->right(), pitch, engine::Space::World);
    }
    const float yaw = signedAngle(holder->forward(), probe, holder->up());
    if (std::fabs(yaw) > 5) holder->rotate(holder->up(), yaw, engine::Space::World);
    // The holder is switched on only once its pose is final, and before the event, so listeners
    // find it active and in place.
    holder->sceneObject().setActive(true);
    eventToActivateClimbSurfaceActionSystem.invoke(&t->sceneObject());
    if (showDebugPrint) Debug::log("surface to climb detected");
}

// Following the target: the agent's destination and path, arrival, speed, link jumps and the
// path line.
#include <algorithm>
#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/navigation/navMeshAgent.h"
#include "engine/render/lineRenderer.h"
#include "src/character/controller/playerController.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/navigation/playerNavMeshSystem.h"

namespace {

// The three colours match the three path statuses in updateFollowing: yellow for a partial path,
// red for an invalid one, white for a complete one.
const Color partialPathColor(1, 0.92156863f, 0.015686275f, 1);
const Color invalidPathColor(1, 0, 0, 1);
const Color completePathColor(1, 1, 1, 1);

// The agent reports no velocity while it waits on a link; the jump then heads along the link.
Vector3 alongLink(const engine::OffMeshLinkData& link, float speed) {
    // The height is dropped before normalizing, so the result is a purely horizontal velocity of
    // full length. A span of (3, 2, 4) at speed 2 becomes (3, 0, 4), then (0.6, 0, 0.8), then
    // (1.2, 0, 1.6).
    Vector3 span = link.endPos - link.startPos;
    span.y = 0;
    return span.normalized() * speed;
}

}  // namespace

// One following pass. It settles landing and resuming first, then the target, the stopping
// distance and the speed, then refreshes the path and hands a move to moveNavMesh. Links come
// after that, because a jump or a link walk must replace the move chosen from the path status.
void playerNavMeshSystem::updateFollowing() {
    if (navMeshPaused) return;
    playerController* controller = playerControllerManager.get();
    Transform* self = player();
    if (!controller || !self) return;
    const float now = engine::Time::time();

    onGround = controller->playerOnGround;
    // A jump counts as ended only 0.6 seconds after it was detected. The controller can still
    // report ground while the player takes off, and without the wait the jump would be closed at
    // once: detected at 10.0, a landing is accepted only after 10.6.
    if (onGround && lookingPathAfterJump && now > lastTimeJumpDetected + 0.6f) {
        lookingPathAfterJump = false;
        jumpEnded();
    }

    // While a resume is pending the agent stays as it is until the player stands on the ground.
    // The pass ends here in both cases, so following goes on with the next pass at the earliest.
    if (checkingToResumeNavmesh) {
        if (onGround) {
            if (engine::NavMeshAgent* a = agent.get()) a->setIsStopped(false);
            checkingToResumeNavmesh = false;
        }
        return;
    }

    engine::NavMeshAgent* a = agent.get();
    Transform* target = targetToReach.get();
    // With no target or no active agent the player is given an explicit stop. The agent's path is
    // reset just once, on the pass where following ends, because followingTarget is cleared with
    // it.
    if (!target || !a || !a->isActiveAndEnabled()) {
        lootAtTarget(nullptr);
        moveNavMesh(Vector3::zero(), false, false);
        if (followingTarget) {
            if (a && a->isActiveAndEnabled()) a->resetPath();
            followingTarget = false;
        }
        if (showPathRenderer) setPathLineVisible(false);
        return;
    }

    if (controller->isPlayerAiming()) {
        removeTarget();
        return;
    }

    currentPosition = self->position();
    targetCurrentPosition = target->position();
    currentDistanceToTarget = Vector3::distance(currentPosition, targetCurrentPosition);

    // The order sets the priority: the pressed element's own distance, then object, surface and
    // friend, with the enemy distance as the fallback when no kind is set. The system-wide custom
    // distance overrides whatever was chosen.
    if (useCustomElementMinDistance)
        currentMinDistance = customElementMinDistance;
    else if (targetIsObject)
        currentMinDistance = minDistanceToObjects;
    else if (targetIsSurface)
        currentMinDistance = minDistanceToSurface;
    else if (targetIsFriendly)
        currentMinDistance = minDistanceToFriend;
    else
        currentMinDistance = minDistanceToEnemy;
    if (useCustomMinDistance) currentMinDistance = customMinDistance;

    // minimumArrivalDistance is a floor for the chosen distance: with a chosen 0.2 and a floor of
    // 0.5 the player arrives at 0.5.
    if (currentDistanceToTarget > std::max(currentMinDistance, minimumArrivalDistance)) {
        currentTargetPosition = targetCurrentPosition + target->up() * positionOffset;
        // The speed factor falls with the distance: 30 away gives 1, 10 away gives 0.5, and
        // anything nearer than 2 stays at 0.1 so that the player does not creep to a halt before
        // arriving.
        navSpeed = smoothSpeedWhenCloseToTarget
                       ? Mathf::clamp(currentDistanceToTarget / 20, 0.1f, 1.0f)
                       : 1.0f;
        followingTarget = true;
        lootAtTarget(target);
    } else {
        usingDevicesSystem* devices = devicesManager.get();
        if (devices && useDeviceButtons && devices->existInDeviceList(currentElementToUse.get()))
            showDeviceStartButton();

        // currentPointIndex is the waypoint to go to next, and it is checked before it is read.
        // With three waypoints, arrivals at index 0, 1 and 2 each send the player on, and the
        // arrival at index 3 ends the list.
        if (waypointListActive) {
            if (currentPointIndex >= static_cast<int>(waypointList.size())) {
                usingPlayerNavmeshExternally = false;
                setPlayerNavMeshEnabledState(false);
                setNewWaypointList(nullptr);
                moveNavMesh(Vector3::zero(), false, false);
                removeTarget();
                return;
            }
            currentWayPoint =
                waypointList[static_cast<std::size_t>(std::max(0, currentPointIndex))];
            ++currentPointIndex;
            if (Transform* next = currentWayPoint.get())
                checkRaycastPositionWithVector3(next->position());
        } else {
            moveNavMesh(Vector3::zero(), false, false);
            removeTarget();
        }
    }

    if (!followingTarget) {
        if (showPathRenderer) setPathLineVisible(false);
        return;
    }
    // The press above may have failed and switched the agent off.
    if (!a->isActiveAndEnabled()) return;

    // Later lines win here. The slowdown near the target survives only for a friend that is not an
    // object, a custom speed replaces it, and a running jump replaces both. A friend 10 away is
    // approached at 0.5, an enemy at the same distance at 1.
    if (!(targetIsFriendly && !targetIsObject)) navSpeed = 1;
    if (useCustomNavMeshSpeed) navSpeed = customNavMeshSpeed;
    // Until the jump has ended, the link's far end stands in for the target, so a target that
    // moves meanwhile cannot turn the player around in mid-air.
    if (lookingPathAfterJump) {
        currentTargetPosition = currentNavmeshOffLinkEndPos;
        navSpeed = 1;
    }

    setAgentDestination(currentTargetPosition);
    currentDestinationPosition = currentTargetPosition;
    updateCurrentNavMeshPath(currentTargetPosition);

    currentNavMeshPathStatus = static_cast<int>(currentNavMeshPath.status);
    switch (currentNavMeshPath.status) {
        case engine::NavMeshPathStatus::PathComplete: {
            desiredVelocity = a->desiredVelocity();
            Vector3 move = desiredVelocity * navSpeed;
            // In the air over a link the agent waits on the link and wants no velocity; keep
            // heading for the link's end, or the jump would lose its way mid-air.
            if (lookingPathAfterJump && move.sqrMagnitude() < 1e-10f) {
                Vector3 toEnd = currentNavmeshOffLinkEndPos - currentPosition;
                toEnd.y = 0;
                move = toEnd.normalized() * a->speed;
            }
            moveNavMesh(move, false, false);
            currentPathColor = completePathColor;
            break;
        }
        case engine::NavMeshPathStatus::PathPartial: {
            currentPathColor = partialPathColor;
            Vector3 move;
            // The last corner is the nearest point the path can offer. The agent's velocity is
            // used only while that corner is more than 2 away; closer than that, the reachable
            // part counts as walked.
            if (!pathCorners.empty() && Vector3::distance(currentPosition, pathCorners.back()) > 2)
                move = a->desiredVelocity() * navSpeed;
            moveNavMesh(move, false, false);
            debugLog("Can get close");
            break;
        }
        case engine::NavMeshPathStatus::PathInvalid:
            currentPathColor = invalidPathColor;
            debugLog("Can't reach");
            // The controller keeps the last move it was given: hand it a stop, or the player
            // would walk on in the last direction toward a target it cannot reach.
            moveNavMesh(Vector3::zero(), false, false);
            break;
    }

    bool jumping = false;
    // A jump already under way is skipped, so one link starts one jump and not a new one on each
    // pass.
    if (checkOffMeshLinkJumpsEnabled && a->isOnOffMeshLink() && !lookingPathAfterJump) {
        const engine::OffMeshLinkData& link = a->currentOffMeshLinkData();
        currentNavmeshOffLinkEndPos = link.endPos;
        const Vector3 start = link.startPos;
        const float length = Vector3::distance(link.endPos, start);
        const float horizontal = std::hypot(link.endPos.x - start.x, link.endPos.z - start.z);
        const float vertical = std::fabs(link.endPos.y - start.y);
        debugLog(std::to_string(length) + " " + std::to_string(vertical) + " " +
                 std::to_string(horizontal));
        // One enabled check that falls below its minimum is enough to make the link a walked one.
        // With a horizontal minimum of 1, a link 0.5 across and 3 up is walked, although its
        // length is about 3.04.
        const bool shortLink =
            (checkDistanceOnOffMeshLink && length < minDistanceOnOffMeshLink) ||
            (checkHorizontalDistanceOnOffMeshLink &&
             horizontal < minHorizontalDistanceOnOffMeshLink) ||
            (checkVerticalDistanceOnOffMeshLink && vertical < minVerticalDistanceOnOffMeshLink);
        if (!shortLink) {
            lookingPathAfterJump = true;
            desiredVelocity = a->desiredVelocity();
            if (desiredVelocity.sqrMagnitude() < 1e-10f)
                desiredVelocity = alongLink(link, a->speed);
            // The agent must not cross the link by itself while the player is in the air;
            // jumpEnded completes it after the landing.
            a->autoTraverseOffMeshLink = false;
            // Longer links get a stronger jump up to the cap. With a regular power of 6, a
            // multiplier of 0.5 and a length of 4 the power is 8; a maximum of 7 would cut it to
            // 7.
            if (adjustJumpPowerToDistance)
                controller->setJumpPower(Mathf::clamp(
                    regularJumpPower + length * jumpMultiplierPercentage, 0.0f, maxJumpPower));
            // The jump input is set in this pass alone. The passes that follow only steer toward
            // the link's end.
            moveNavMesh(desiredVelocity * navSpeed, false, true);
            debugLog("jump detected");
            lastTimeJumpDetected = now;
            jumping = true;
        }
    }
    if (!jumping && !lookingPathAfterJump && a->isOnOffMeshLink()) walkOffMeshLink();

    if (showPathRenderer)
        if (engine::LineRenderer* line = lineRenderer.get()) {
            setPathLineVisible(true);
            line->startColor = line->endColor = currentPathColor;
            line->setPositions(pathCorners);
        }
}

// A link that is not jumped is walked by the player. Left to itself the agent would cross it
// alone (or wait on it) while wanting no velocity, and a player that only follows the agent's
// velocity would stand at the link's start for ever; so the player heads for the link's end,
// and the link is completed once the player stands there.
void playerNavMeshSystem::walkOffMeshLink() {
    engine::NavMeshAgent* a = agent.get();
    playerController* controller = playerControllerManager.get();
    Transform* self = player();
    if (!a || !controller || !self) return;
    a->autoTraverseOffMeshLink = false;
    const Vector3 end = a->currentOffMeshLinkData().endPos;
    const Vector3 at = self->position();
    Vector3 toEnd = end - at;
    toEnd.y = 0;
    // Arrival is measured on the ground plane with a radius of at least 0.2, and the player has to
    // be grounded, so flying or falling past the end does not complete the link.
    if (toEnd.magnitude() <= std::max(a->radius, 0.2f) && controller->playerOnGround) {
        a->completeOffMeshLink();
        // Warping comes last so that the agent goes on from the player's real position, which may
        // be up to that radius away from the link's end.
        a->warp(at);
        return;
    }
    moveNavMesh(toEnd.normalized() * a->speed * navSpeed, false, false);
}

// Limits how often the agent gets a new destination. The distance is taken from the point last
// sent, so slow drift adds up: with a limit of 1, a target moving 0.4 per pass is sent again on
// the third pass, or earlier if the rate has elapsed.
void playerNavMeshSystem::setAgentDestination(Vector3 point) {
    engine::NavMeshAgent* a = agent.get();
    Transform* self = player();
    if (!a || !self) return;
    const float now = engine::Time::time();
    if (Vector3::distance(point, lastTargetPosition) > maxDistanceToRecalculatePath ||
        now > lastTimeUpdateNavMeshPosition + updateNavMeshPositionRate) {
        a->setDestination(point);
        lastTargetPosition = point;
        lastTimeUpdateNavMeshPosition = now;
    }
    // The agent always plans from where the player stands.
    if (&a->transform() != self) a->transform().setPosition(self->position());
}

// Keeps the stored path while the point has barely moved, the corners are not empty and the rate
// has not elapsed. Clearing pathCorners is therefore enough to force a new calculation, which is
// how a new press gets its own path.
bool playerNavMeshSystem::updateCurrentNavMeshPath(Vector3 point) {
    const float now = engine::Time::time();
    if (Vector3::distance(point, lastPathTargetPosition) <= maxDistanceToRecalculatePath &&
        !pathCorners.empty() && now <= lastTimeCalculatePath + calculatePathRate)
        return true;
    lastPathTargetPosition = point;
    setAgentDestination(point);
    engine::NavMeshAgent* a = agent.get();
    if (!a) return false;
    const bool found = a->calculatePath(point, currentNavMeshPath);
    // The corners are taken over even when no path was found, so that the status, the corners and
    // the drawn line describe the same attempt.
    pathCorners = currentNavMeshPath.corners;
    lastTimeCalculatePath = now;
    return found;
}

// Turns the ray cast pivot, not the player, toward the target, or back to the player's forward
// when there is none. Each call covers a share of the remaining turn: a speed of 5 at 0.02 seconds
// per frame covers a tenth of it. moveNavMesh passes the pivot's forward on to the camera.
void playerNavMeshSystem::lootAtTarget(Transform* target) {
    Transform* pivot = rayCastPosition.get();
    Transform* self = player();
    if (!pivot || !self) return;
    const Vector3 direction = target ? target->position() - pivot->position() : self->forward();
    // A zero vector has no direction to build a rotation from, so the pivot keeps its present one.
    if (direction.sqrMagnitude() < 1e-10f) return;
    const Quaternion wanted = Quaternion::lookRotation(direction, self->up());
    pivot->setRotation(Quaternion::slerp(pivot->rotation(), wanted,
                                         lookAtTargetSpeed * engine::Time::deltaTime()));
}

// Closes a jump and gives control back to the agent. The flags are cleared even without an agent,
// or following would stay bound to the old link. The agent is enabled before the link is
// completed, and moved to the player afterwards.
void playerNavMeshSystem::jumpEnded() {
    engine::NavMeshAgent* a = agent.get();
    lookingPathAfterJump = false;
    navMeshPaused = false;
    if (!a) return;
    a->setEnabled(true);
    a->completeOffMeshLink();
    a->setIsStopped(false);
    if (Transform* self = player()) {
        a->warp(self->position());
        if (&a->transform() != self) a->transform().setPosition(self->position());
    }
}

// Only lets a stopped agent move again. The path itself is renewed by updateCurrentNavMeshPath
// during following, once its own conditions call for it.
void playerNavMeshSystem::recalculatePath() {
    if (engine::NavMeshAgent* a = agent.get(); a && a->isActiveAndEnabled()) a->setIsStopped(false);
}

// Wandering: a calm character without a partner waits a random time, walks to a random
// reachable point near it (or near where it started), waits again, and so on.
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"

using engine::Time;

Vector3 findObjectivesSystem::getWanderInitialPosition() {
    // The parent's position is read anew on each call, so the home point follows a parent that
    // moves.
    if (Transform* parent = AIParent.get()) return parent->position();
    // A character without a parent wanders around the spot of its first wander step.
    if (!wanderInitialPositionTaken && AITransform) {
        wanderInitialPosition = AITransform->position();
        wanderInitialPositionTaken = true;
    }
    return wanderInitialPosition;
}

void findObjectivesSystem::setWanderStatePaused(bool state) {
    wanderStatePaused = state;
    Debug::log(std::string("wander state paused ") + (state ? "true" : "false"), this);
}

// Entries that share the name are all marked current, and the index kept is that of the last one.
void findObjectivesSystem::setWanderingInfoState(const std::string& nameToSearch) {
    for (std::size_t i = 0; i < wanderingInfoList.size(); ++i) {
        wanderingInfo& entry = wanderingInfoList[i];
        if (entry.Name == nameToSearch) {
            entry.isCurrentState = true;
            currentWanderingInfo = static_cast<int>(i);
            wanderingInfoAssigned = true;
        } else {
            entry.isCurrentState = false;
        }
    }
}

// Works as a two-step cycle over repeated calls. With waitingToCalculateNextWanderPosition false,
// the call waits for the walk to end and then starts a pause; with it true, the call waits for the
// pause to run out and then picks the next point.
void findObjectivesSystem::checkWanderState() {
    if (!wanderEnabled || !AITransform) return;
    AINavMesh* nav = AINavMeshManager.get();
    // Being spotted only interrupts wandering, which may go on afterwards. Finding a partner,
    // below, switches wanderEnabled off, so losing the partner does not bring wandering back by
    // itself.
    if (onSpotted) {
        if (wanderStateActive) disableWanderValues();
        return;
    }
    if (partnerFound) {
        if (wanderStateActive) disableWanderValues();
        wanderEnabled = false;
        return;
    }
    const float now = Time::time();
    // Asked for before either step so that a character without a parent records its home on the
    // first call, before any walk has moved it.
    const Vector3 home = getWanderInitialPosition();
    if (!waitingToCalculateNextWanderPosition) {
        if (nav && nav->isFollowingTarget()) return;  // still walking
        lastTimeWanderPositionCalculated = now;
        // A new pause is drawn for each stop. With a range of 3 to 8 and a draw of 4 at time 10,
        // the next point is picked from time 14 on.
        currentWaitTimeToCalculateNextWanderPosition =
            engine::Random::range(delaySecondsToWanderToRandomPositionRange.x,
                                  delaySecondsToWanderToRandomPositionRange.y);
        waitingToCalculateNextWanderPosition = true;
        wanderStateActive = true;
        // The flag is raised when a point is handed to the nav agent, so the very first pause,
        // which follows no walk, fires no arrival events.
        if (checkingIfWanderPositionReached) {
            if (useEventOnWanderPositionReached) eventOnWanderPositionReached.invoke();
            if (useEventsOnWanderingInfoListOnPositionReached) {
                if (!wanderingInfoAssigned)
                    for (std::size_t i = 0; i < wanderingInfoList.size(); ++i)
                        if (wanderingInfoList[i].isCurrentState) {
                            currentWanderingInfo = static_cast<int>(i);
                            wanderingInfoAssigned = true;
                        }
                // The index is kept between calls while the list may change size, so it is checked
                // again before use.
                if (wanderingInfoAssigned && currentWanderingInfo >= 0 &&
                    currentWanderingInfo < static_cast<int>(wanderingInfoList.size()))
                    wanderingInfoList[static_cast<std::size_t>(currentWanderingInfo)]
                        .eventOnWanderPositionReached.invoke();
            }
        }
        return;
    }
    if (now < lastTimeWanderPositionCalculated + currentWaitTimeToCalculateNextWanderPosition)
        return;
    const Vector3 at = AITransform->position();
    // The number of tries is bounded so that a character with no reachable ground around it cannot
    // hang the frame.
    for (int tries = 0; tries < 100; ++tries) {
        const float radius = engine::Random::range(wanderPositionRange.x, wanderPositionRange.y);
        // The disk point is scaled, so radius is the greatest distance, not the exact one. A
        // radius of 10 and a disk point of (0.3, 0.4) give an offset of (3, 0, 4), which is 5
        // away; the disk's y becomes z because the ground lies in x and z.
        const Vector2 disk = engine::Random::insideUnitCircle() * radius;
        Vector3 offset(disk.x, 0, disk.y);
        Vector3 candidate;
        if (useMaxDistanceToWanderFromInitialPosition) {
            // Limits the distance from home and keeps the direction: with a maximum of 5, an
            // offset of (6, 0, 8) of length 10 becomes (3, 0, 4).
            if (offset.magnitude() > maxDistanceToWanderFromInitialPosition)
                offset = offset.normalized() * maxDistanceToWanderFromInitialPosition;
            candidate = home + offset;
        } else {
            candidate = at + offset;
        }
        // On a 2.5D view the point stays on the play plane through the character.
        if (locked2_5dModeActive) candidate.z = at.z;
        if (wanderAlwaysFartherFromInitialPosition &&
            Vector3::distance(at, home) < lastWanderPositionDistance)
            continue;
        engine::RaycastHit hit;
        // Starting 2 units above the candidate lets the ray find ground slightly higher than the
        // character's own level. A candidate with nothing below it is given up.
        if (!engine::Physics::raycast(candidate + Vector3::up() * 2, -Vector3::up(), hit, 100000,
                                      layerMaskToRaycastToWander,
                                      engine::QueryTriggerInteraction::Ignore))
            continue;
        // A point on a moving body is replaced by the ground under it.
        if (hit.rigidbody) {
            engine::RaycastHit below;
            // The start lies just under the first hit so that the ray does not meet the same
            // surface again. If nothing is found below, the first hit stands.
            if (engine::Physics::raycast(hit.point - Vector3::up() * 0.01f, -Vector3::up(), below,
                                         100000, layerMaskToRaycastToWander,
                                         engine::QueryTriggerInteraction::Ignore))
                hit = below;
        }
        // The last filter is the path query. Without a nav agent no try can pass and the loop runs
        // out.
        if (!nav || !nav->updateCurrentNavMeshPath(hit.point)) continue;
        waitingToCalculateNextWanderPosition = false;
        lastWanderPositionDistance = Vector3::distance(hit.point, home);
        // One target object is created on first need and moved for each later walk.
        if (!emptyTargetPositionTransform)
            emptyTargetPositionTransform =
                &SceneObject::create("Empty Target Position Transform", AIParent.get()).transform();
        emptyTargetPositionTransform->setPosition(hit.point + hit.normal * 0.3f);
        nav->setTarget(emptyTargetPositionTransform.get());
        nav->setTargetType(false, true);
        nav->patrolling = false;
        if (useCustomMovementSpeedOnWonder)
            nav->enableCustomNavMeshSpeed(
                useRandomMovementSpeedOnWander
                    ? engine::Random::range(randomRangeMovementSpeedOnWander.x,
                                            randomRangeMovementSpeedOnWander.y)
                    : movementSpeedOnWander);
        else
            nav->disableCustomNavMeshSpeed();
        checkingIfWanderPositionReached = true;
        return;
    }
    // After a hundred failed tries the next call starts a fresh pause instead of repeating the
    // whole search at once.
    waitingToCalculateNextWanderPosition = false;
}

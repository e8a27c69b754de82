/*
 * Walks a character along the waypoints of a path by handing one target at a time to its
 * navigation component. update() watches the distance to the current waypoint and, on arrival,
 * starts a task that waits, picks the next point in order or at random, and sets it as the target.
 * The patrol and waypoint indices are the shared position that the closest-point search, the
 * resume call and both choosers read or write. While settingNextPoint is set, update() stands
 * aside for the waiting task.
 */
#include "src/ai/navigation/AIPatrolSystem.h"

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/navigation/AIWayPointPatrol.h"

using engine::Random;

void AIPatrolSystem::start() {
    // Set before resumeAtWaypoint() is called below, which otherwise would only store the request
    // again instead of starting the walk.
    started = true;
    if (!AICharacter) AICharacter = &transform();
    if (!mainAINavmesh) mainAINavmesh = AICharacter->sceneObject().getComponent<AINavMesh>();
    if (!patrolPath) return;
    if (resumeAtSetWaypoint)
        resumeAtWaypoint(currentPatrolIndex, currentWaypointIndex);
    else
        setClosestWayPoint();
}

bool AIPatrolSystem::navPatrolPaused() const {
    const AINavMesh* nav = mainAINavmesh.get();
    return nav && nav->isPatrolPaused();
}

void AIPatrolSystem::update() {
    // The character still stands within reach of the old point while a wait runs; without the
    // settingNextPoint test, each frame would count as an arrival and restart the wait.
    if (paused || !patrolAssigned || settingNextPoint) return;
    if (AIIsDestroyed) {
        setEnabled(false);
        return;
    }
    if (navPatrolPaused()) return;
    if (!AICharacter) {
        AIIsDestroyed = true;
        return;
    }
    if (!currentWayPoint) return;
    distanceToPoint = Vector3::distance(AICharacter->position(), currentWayPoint->position());
    if (distanceToPoint < minDistanceToNextPoint) {
        // The first waypoint reached ends the return, and the speed drops back to the normal
        // patrol value.
        if (returningToPatrol) {
            returningToPatrol = false;
            if (AINavMesh* nav = mainAINavmesh.get()) nav->setPatrolSpeed(patrolSpeed);
        }
        // The range excludes its upper bound, so a changeRandomlyProbability of 3 draws from 0 to
        // 3 and jumps at random one time in four; higher values make jumps rarer.
        if (changeBetweenPointRandomly && Random::range(0, changeRandomlyProbability + 1) == 0)
            setNextRandomWaypoint();
        else
            setNextWaypoint();
        return;
    }
    const float now = engine::Time::time();
    // Changes the target on a timer without an arrival: with 10 seconds and a last change at 30,
    // the next comes on the first frame after 40.
    if (changeBetweenPointRandomly && useTimeToChangeBetweenPointRandomly &&
        !useRandomTimeToChangePatrol && now > lastTimeChanged + fixedTimeToChangeBetweenPatrols) {
        lastTimeChanged = now;
        setNextRandomWaypoint();
    }
}

void AIPatrolSystem::setClosestWayPoint() {
    if (paused || !AICharacter) return;
    patrolAssigned = true;
    currentWayPoint = closestWaypoint(AICharacter->position());
    setCurrentPatrolTarget(currentWayPoint.get());
    if (AINavMesh* nav = mainAINavmesh.get()) nav->setPatrolSpeed(patrolSpeed);
}

void AIPatrolSystem::resumeAtWaypoint(int patrol, int waypoint) {
    AIWayPointPatrol* path = patrolPath.get();
    // Both indices and the waypoint itself are checked before anything is stored, so a bad request
    // leaves the current walk as it was.
    if (!path || patrol < 0 || patrol >= static_cast<int>(path->patrolList.size())) return;
    const auto& points = path->patrolList[static_cast<size_t>(patrol)].wayPoints;
    if (waypoint < 0 || waypoint >= static_cast<int>(points.size()) ||
        !points[static_cast<size_t>(waypoint)])
        return;
    currentPatrolIndex = patrol;
    currentWaypointIndex = waypoint;
    // Before start() the character and navigation references may not be filled in, so only the
    // indices and a flag are kept for start() to act on.
    if (!started) {
        resumeAtSetWaypoint = true;
        return;
    }
    resumeAtSetWaypoint = false;
    if (paused || !AICharacter) return;
    // A wait at the last point is dropped: the walk to this one starts now.
    stopTask(movement);
    // A stopped task never reaches its own last line, so the flag must be cleared here or update()
    // would stay blocked.
    settingNextPoint = false;
    patrolAssigned = true;
    currentWayPoint = points[static_cast<size_t>(waypoint)];
    setCurrentPatrolTarget(currentWayPoint.get());
    if (AINavMesh* nav = mainAINavmesh.get()) nav->setPatrolSpeed(patrolSpeed);
}

// Also moves currentPatrolIndex and currentWaypointIndex to the point found, so the patrol
// continues from there. On equal distances the first one wins: for 7, 4, 4 the second point is
// taken.
Transform* AIPatrolSystem::closestWaypoint(Vector3 at) {
    AIWayPointPatrol* path = patrolPath.get();
    if (!path) return nullptr;
    float best = 1e30f;
    for (size_t p = 0; p < path->patrolList.size(); ++p) {
        const auto& points = path->patrolList[p].wayPoints;
        for (size_t w = 0; w < points.size(); ++w) {
            if (!points[w]) continue;
            const float d = Vector3::distance(at, points[w]->position());
            if (d < best) {
                best = d;
                currentPatrolIndex = static_cast<int>(p);
                currentWaypointIndex = static_cast<int>(w);
            }
        }
    }
    // A path authored without waypoints leaves the character without a patrol point.
    if (currentPatrolIndex >= static_cast<int>(path->patrolList.size())) return nullptr;
    const auto& points = path->patrolList[currentPatrolIndex].wayPoints;
    if (currentWaypointIndex >= static_cast<int>(points.size())) return nullptr;
    closestWaypointTransform = points[currentWaypointIndex];
    return closestWaypointTransform.get();
}

void AIPatrolSystem::setCurrentPatrolTarget(Transform* newTarget) {
    AINavMesh* nav = mainAINavmesh.get();
    if (!nav) return;
    nav->setPatrolTarget(newTarget);
    nav->setPatrolState(true);
}

void AIPatrolSystem::setNextWaypoint() {
    // Only one wait may run at a time; the old one is cancelled and its flag cleared before a new
    // one starts.
    stopTask(movement);
    settingNextPoint = false;
    if (!navPatrolPaused()) movement = startTask(waitAndMove(false));
}

void AIPatrolSystem::setNextRandomWaypoint() {
    stopTask(movement);
    settingNextPoint = false;
    if (!navPatrolPaused()) movement = startTask(waitAndMove(true));
}

engine::Task AIPatrolSystem::waitAndMove(bool random) {
    // Drops the navigation target for the length of the wait; setCurrentPatrolTarget() supplies
    // the next one.
    if (AINavMesh* nav = mainAINavmesh.get()) nav->removeTarget();
    settingNextPoint = true;
    const float wait = useGeneralWaitTime || !patrolPath ? generalWaitTimeBetweenPoints
                                                         : patrolPath->waitTimeBetweenPoints;
    co_await engine::waitForSeconds(wait);
    // Checked again because the pause state or path may have changed during the wait. If paused,
    // the old waypoint is kept, and update() can start a new wait from it later.
    if (!navPatrolPaused() && patrolPath) {
        if (random)
            chooseNextAtRandom();
        else
            chooseNextInOrder();
        const auto& points = patrolPath->patrolList[currentPatrolIndex].wayPoints;
        if (currentWaypointIndex < static_cast<int>(points.size())) {
            currentWayPoint = points[currentWaypointIndex];
            setCurrentPatrolTarget(currentWayPoint.get());
        }
    }
    settingNextPoint = false;
}

void AIPatrolSystem::chooseNextInOrder() {
    AIWayPointPatrol* path = patrolPath.get();
    if (!path || path->patrolList.empty()) return;
    const int patrols = static_cast<int>(path->patrolList.size());
    auto size = [&](int p) { return static_cast<int>(path->patrolList[p].wayPoints.size()); };
    if (!moveOnReversePatrolDirectionEnabled) {
        // In a patrol of 3 points, index 2 becomes 3 and wraps to 0; with
        // moveBetweenPatrolsInOrder and two patrols, patrol 0 also becomes 1, and 1 returns to 0.
        if (++currentWaypointIndex >= size(currentPatrolIndex)) {
            currentWaypointIndex = 0;
            if (moveBetweenPatrolsInOrder) currentPatrolIndex = (currentPatrolIndex + 1) % patrols;
        }
        return;
    }
    if (--currentWaypointIndex < 0) {
        if (moveBetweenPatrolsInOrder) currentPatrolIndex = (currentPatrolIndex + 1) % patrols;
        // Read after the patrol changes, so the walk enters the new patrol at its last point: 4
        // points give index 3. The max turns the -1 of an empty patrol into 0.
        currentWaypointIndex = std::max(size(currentPatrolIndex) - 1, 0);
    }
}

void AIPatrolSystem::chooseNextAtRandom() {
    AIWayPointPatrol* path = patrolPath.get();
    if (!path || path->patrolList.empty()) return;
    const int patrols = static_cast<int>(path->patrolList.size());
    if (patrols >= 2) {
        int index = currentPatrolIndex;
        // Redraws until the patrol differs, with a cap so that an unlucky run cannot loop forever;
        // if all draws match, the patrol stays the same.
        for (int i = 0; i < 101 && index == currentPatrolIndex; ++i)
            index = Random::range(0, patrols);
        currentPatrolIndex = index;
    }
    const int points = static_cast<int>(path->patrolList[currentPatrolIndex].wayPoints.size());
    if (points == 0) return;
    int index = Random::range(0, points);
    // A single-point patrol skips the redraws, as no other index exists. The comparison uses the
    // old index even after a change of patrol, so the same position number is avoided there too.
    for (int i = 1; i < 101 && index == currentWaypointIndex && points > 1; ++i)
        index = Random::range(0, points);
    currentWaypointIndex = index;
}

void AIPatrolSystem::setReturningToPatrolState(bool) {
    // Stays set until update() sees a waypoint reached, which restores patrolSpeed.
    returningToPatrol = true;
    if (AINavMesh* nav = mainAINavmesh.get()) nav->setPatrolSpeed(returnToPatrolSpeed);
}

void AIPatrolSystem::pausePatrolStateOnAI() {
    paused = true;
    if (AINavMesh* nav = mainAINavmesh.get()) nav->setPatrolState(false);
}

void AIPatrolSystem::resumePatrolStateOnAI() {
    // Must be cleared first, because setClosestWayPoint() returns at once while paused. The patrol
    // resumes at the waypoint nearest to the character now, not at the one it was heading for.
    paused = false;
    setClosestWayPoint();
}

// Walks a computer-run character along a patrol path: each waypoint goes to the navigation
// driver as a patrol target; at each one the character waits, then moves on in order, in
// reverse, or at random. The decision core pauses the patrol and sends the character back to
// the closest waypoint afterwards.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class AINavMesh;
class AIWayPointPatrol;

class AIPatrolSystem : public engine::Behaviour {
  public:
    bool paused = false;
    float minDistanceToNextPoint = 0.6f;
    float patrolSpeed = 0.2f;
    float returnToPatrolSpeed = 1;
    bool moveOnReversePatrolDirectionEnabled = false;
    bool useGeneralWaitTime = true;
    float generalWaitTimeBetweenPoints = 0;
    bool moveBetweenPatrolsInOrder = true;
    float fixedTimeToChangeBetweenPatrols = 0;
    bool changeBetweenPointRandomly = true;
    int changeRandomlyProbability = 1;
    bool useTimeToChangeBetweenPointRandomly = false;
    bool useRandomTimeToChangePatrol = false;
    Vector2 randomTimeLimits;
    bool returningToPatrol = false;
    Ref<AIWayPointPatrol> patrolPath;
    Ref<Transform> AICharacter;
    Ref<AINavMesh> mainAINavmesh;

    bool patrolAssigned = false;
    Ref<Transform> currentWayPoint;
    int currentPatrolIndex = 0;
    int currentWaypointIndex = 0;
    bool settingNextPoint = false;
    float lastTimeChanged = 0;
    float distanceToPoint = 0;
    Ref<Transform> closestWaypointTransform;
    bool AIIsDestroyed = false;

    void start() override;
    void update() override;

    void setClosestWayPoint();
    // Goes on from waypoint `waypoint` of patrol `patrol` (a round resumed where it was, as a
    // load gives it back): it is the next point walked to. Set before the patrol starts, the
    // start takes it instead of the closest point. Indices out of the path are ignored.
    void resumeAtWaypoint(int patrol, int waypoint);
    Transform* closestWaypoint(Vector3 currentPosition);
    void setCurrentPatrolTarget(Transform* newTarget);
    void setNextWaypoint();
    void setNextRandomWaypoint();
    void setReturningToPatrolState(bool state);
    void pausePatrolStateOnAI();
    void resumePatrolStateOnAI();
    void pauseOrPlayPatrol(bool state) { paused = state; }
    bool isPatrolPaused() const { return paused; }

    // The next waypoint in order (or reverse order), advancing the indices.
    void chooseNextInOrder();
    // A random waypoint, of another patrol when there are several.
    void chooseNextAtRandom();

  private:
    engine::TaskHandle movement;
    bool started = false;
    bool resumeAtSetWaypoint = false;
    engine::Task waitAndMove(bool random);
    bool navPatrolPaused() const;
};

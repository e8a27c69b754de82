// Walks a character of the NPC package to the destination already set on its navigation agent,
// reports the start and the arrival (each after its own delay) and, when a fight on the way has
// sent the agent elsewhere, puts the destination back once the fight ends. A character standing
// off the navigation mesh waits a little for it, then is moved to the nearest mesh point within
// reach; one that never gets onto the mesh is reported and does not start.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "src/prelude.h"

namespace engine {
class NavMeshAgent;
class NpcCombat;
}  // namespace engine

class NpcPackageMoveController : public engine::Behaviour {
  public:
    bool startOnEnable = false;
    float reachDistance = 0.7f;  // on the ground plane
    float navMeshWaitTimeout = 2;
    float navMeshSampleRadius = 3;
    float startEventDelay = 0;
    float reachedEventDelay = 0;
    Event<> OnMovementStarted;
    Event<> OnReachedDestination;

    Ref<engine::NavMeshAgent> agent;
    Ref<engine::NpcCombat> combatComponent;
    bool isMoving = false;
    bool eventFired = false;
    bool startPending = false;
    bool delayPending = false;
    bool needsRestore = false;
    float timer = 0;
    Vector3 target;
    float distSqr = 0;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDestroy() override;
    void update() override;

    void StartMovement();
    void StopMovement();

  private:
    void onCombatEnded();
    engine::Task waitForNavMesh();
    bool agentUsable() const;
    engine::ListenerToken combatToken_{};
};

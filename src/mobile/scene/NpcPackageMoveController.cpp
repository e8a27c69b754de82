/*
 * Runs a walk as a small state machine on flags: start delay, travel, arrival delay, done.
 * StartMovement() resets the flags and releases the agent, update() advances one stage at a time,
 * and a task handles agents not yet on the navigation mesh. Both delays share `timer`, which works
 * because they never run together. The end of a fight only raises a flag that update() acts on.
 */
#include "src/mobile/scene/NpcPackageMoveController.h"

#include <cstdio>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/navigation/navMesh.h"
#include "engine/navigation/navMeshAgent.h"
#include "engine/navigation/navMeshHit.h"
#include "engine/platform/npcCombat.h"

void NpcPackageMoveController::awake() {
    agent = sceneObject().getComponent<engine::NavMeshAgent>();
    combatComponent = sceneObject().getComponent<engine::NpcCombat>();
    // Holds the agent still, even with a destination set, until StartMovement() releases it.
    if (engine::NavMeshAgent* a = agent.get()) a->setIsStopped(true);
}

void NpcPackageMoveController::start() {
    if (engine::NpcCombat* combat = combatComponent.get())
        combatToken_ = combat->onCombatEnded.addListener([this] { onCombatEnded(); });
}

void NpcPackageMoveController::onDestroy() {
    if (engine::NpcCombat* combat = combatComponent.get())
        combat->onCombatEnded.removeListener(combatToken_);
}

void NpcPackageMoveController::onEnable() {
    if (startOnEnable) StartMovement();
}

bool NpcPackageMoveController::agentUsable() const {
    const engine::NavMeshAgent* a = agent.get();
    return a && a->isActiveAndEnabled();
}

void NpcPackageMoveController::StartMovement() {
    if (!agentUsable()) {
        engine::Debug::logWarning(
            sceneObject().name() +
                ": вызван StartMovement, но агент навигации отсутствует или выключен.",
            &sceneObject());
        return;
    }
    engine::NavMeshAgent& a = *agent;
    if (!a.isOnNavMesh()) {
        // Drops an earlier wait, so repeated calls leave a single task waiting for the mesh.
        stopAllTasks();
        startTask(waitForNavMesh());
        return;
    }
    eventFired = startPending = delayPending = needsRestore = false;
    isMoving = true;
    a.setIsStopped(false);
    // Remembers the destination now, because a fight may overwrite the one on the agent; it must
    // be set before this call.
    target = a.destination();
    // Squared once so that update() can compare without a square root: 0.7 becomes 0.49.
    distSqr = reachDistance * reachDistance;
    if (startEventDelay > 0) {
        timer = startEventDelay;
        startPending = true;
    } else {
        OnMovementStarted.invoke();
    }
}

void NpcPackageMoveController::StopMovement() {
    // Also cancels a pending wait for the mesh, which would otherwise start the walk later.
    stopAllTasks();
    isMoving = false;
    needsRestore = false;
    if (agentUsable() && agent->isOnNavMesh()) agent->setIsStopped(true);
}

void NpcPackageMoveController::update() {
    if (needsRestore) {
        needsRestore = false;
        // Skipped after arrival or a stop, so the agent is not sent off again.
        if (isMoving && !eventFired && agent) agent->setDestination(target);
        return;
    }
    if (!isMoving) return;
    const float dt = engine::Time::deltaTime();
    // The agent is already walking during this delay; only the start event and the arrival check
    // are held back.
    if (startPending) {
        timer -= dt;
        if (timer <= 0) {
            startPending = false;
            OnMovementStarted.invoke();
        }
        return;
    }
    if (delayPending) {
        timer -= dt;
        if (timer <= 0) {
            delayPending = false;
            OnReachedDestination.invoke();
            isMoving = false;
        }
        return;
    }
    if (eventFired) return;
    const Vector3 at = transform().position();
    // Height is ignored: offsets of 0.3 and 0.6 give 0.45, within 0.49, whatever the difference in
    // y.
    const float dx = at.x - target.x, dz = at.z - target.z;
    if (dx * dx + dz * dz > distSqr) return;
    // Latches the arrival, so the check is not repeated and the end of a fight no longer restores
    // the destination, even while the arrival event is still delayed.
    eventFired = true;
    if (reachedEventDelay > 0) {
        timer = reachedEventDelay;
        delayPending = true;
    } else {
        OnReachedDestination.invoke();
        isMoving = false;
    }
}

void NpcPackageMoveController::onCombatEnded() {
    // The fight steered the agent elsewhere: the next frame sends it on to the destination.
    if (isMoving && !eventFired) needsRestore = true;
}

engine::Task NpcPackageMoveController::waitForNavMesh() {
    float waited = 0;
    // Ends on whichever comes first: the agent is gone, it stands on the mesh, or the timeout has
    // passed.
    while (agent && !agent->isOnNavMesh() && waited < navMeshWaitTimeout) {
        co_await engine::nextFrame();
        waited += engine::Time::deltaTime();
    }
    engine::NavMeshAgent* a = agent.get();
    if (!a) co_return;
    if (!a->isOnNavMesh()) {
        engine::NavMeshHit hit;
        // Last resort after the timeout: warp to a mesh point found within the sample radius; if
        // none is found, the agent stays put and the warning below follows.
        if (engine::NavMesh::samplePosition(transform().position(), hit, navMeshSampleRadius,
                                            engine::NavMesh::allAreas))
            a->warp(hit.position);
    }
    if (a->isOnNavMesh()) {
        // The agent is on the mesh now, so this call does not start another wait.
        StartMovement();
        co_return;
    }
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", waited);
    engine::Debug::logWarning(sceneObject().name() +
                                  ": агент так и не попал на навигационную сетку за " + seconds +
                                  " с, старт отменён.",
                              &sceneObject());
}

/*
 * Finds targets with a camera ray, then runs two separate tasks on them: drainTask changes stats
 * in timed rounds, and moveTask pulls and turns the targets frame by frame. Both work on the lists
 * filled by checkTargetToDrain, and drainActive marks a drain in progress. stopDrain is the common
 * end: it stops both tasks, sends the end remote events and resets the flags. Start remote events
 * are sent when checkRemoteEventOnStart is called, not by checkTargetToDrain itself.
 */
#include "src/powers/drain/drainStatSystem.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/progression/playerStatsSystem.h"

using engine::Physics;

const engine::MessageTable* drainStatSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("checkTargetToDrain", &drainStatSystem::checkTargetToDrain)
            .add("startDrainCoroutine", &drainStatSystem::startDrainCoroutine)
            .add("stopActivateDrainStatCoroutine", &drainStatSystem::stopActivateDrainStatCoroutine)
            .add("stopDrain", &drainStatSystem::stopDrain)
            .add("stopDrainIfActive", &drainStatSystem::stopDrainIfActive)
            .add("stopDrainManually", &drainStatSystem::stopDrainManually)
            .add("checkRemoteEventOnStart", &drainStatSystem::checkRemoteEventOnStart)
            .add("checkRemoteEventOnEnd", &drainStatSystem::checkRemoteEventOnEnd)
            .add("setMoveObjectActiveState", &drainStatSystem::setMoveObjectActiveState)
            .add("startMoveObjectCoroutine", &drainStatSystem::startMoveObjectCoroutine)
            .add("stopMoveObjectCoroutine", &drainStatSystem::stopMoveObjectCoroutine)
            .add("setDrainActionPausedState", &drainStatSystem::setDrainActionPausedState);
    return &table;
}

void drainStatSystem::print(const char* line) const {
    if (showDebugPrint) Debug::log(line, this);
}

// Accepts only objects whose registry gives a stats system. Both lists grow together, so equal
// indexes belong to the same character.
bool drainStatSystem::addTarget(SceneObject& object) {
    auto* registry = object.getComponent<playerComponentsManager>();
    playerStatsSystem* stats = registry ? registry->getPlayerStatsSystem() : nullptr;
    if (!stats) return false;
    playerStatsSystemList.push_back(stats);
    detectedGameObjectList.push_back(&object);
    return true;
}

void drainStatSystem::checkTargetToDrain() {
    // The pause blocks this call both for starting and for stopping; a drainTask already running
    // does not read it.
    if (!drainEnabled || drainActionPaused) return;
    // A second call during a drain only raises the manual stop callback. The drain goes on unless
    // something bound there stops it.
    if (drainActive) {
        stopDrainManually();
        return;
    }
    if (!mainCameraTransform) return;
    const Vector3 forward = mainCameraTransform->forward();
    if (!Physics::raycast(mainCameraTransform->position(), forward, hit, maxDrainDistance,
                          layerToCheck.value))
        return;
    // Cleared only after the ray has hit, so a miss keeps the previous targets.
    detectedGameObjectList.clear();
    playerStatsSystemList.clear();
    if (useSphereCastAll) {
        // The sweep starts at the ray's hit point and runs the full distance again, so with the
        // default 20 the sphere's centre can get up to 40 units from the camera.
        hitsList = Physics::sphereCastAll(hit.point, sphereCastAllRadius, forward.normalized(),
                                          maxDrainDistance, layerToCheck.value);
        for (const engine::RaycastHit& each : hitsList)
            if (each.collider) addTarget(each.collider->sceneObject());
        if (detectedGameObjectList.empty()) return;
    } else if (!hit.collider || !addTarget(hit.collider->sceneObject())) {
        return;
    }
    print("start drain");
    // Raised before drainActive is set, so a callback that calls stopDrain here has no effect.
    eventOnStartDrain.invoke();
    drainActive = true;
    if (activateDrainCoroutineDirectly) startDrainCoroutine();
}

void drainStatSystem::startDrainCoroutine() {
    // Keeps a single drainTask alive; two would apply the amounts twice per round.
    stopActivateDrainStatCoroutine();
    drainCoroutine = startTask(drainTask());
}

engine::Task drainStatSystem::drainTask() {
    co_await engine::waitForSeconds(startDrainDelay);
    if (drainStatsEnabled) {
        totallyDrained = false;
        // The first round comes after the start delay plus one full rate, 0.3 s with the defaults.
        co_await engine::waitForSeconds(drainStatRate);
        for (;;) {
            for (const statsInfo& entry : statsInfoList) {
                // The player gains once per entry and round, however many targets or stats are
                // drained.
                if (mainPlayerStatsSystem)
                    mainPlayerStatsSystem->addOrRemovePlayerStatAmount(entry.statToIncrease,
                                                                       entry.increaseStatAmount);
                // Counted afresh for each entry and round, so stats must be at or below zero
                // together, in the same round. A stat of 12 drained by -5 gets there in the third
                // round if nothing else changes it.
                std::size_t drained = 0;
                for (const std::string& statName : entry.statToDrainList)
                    for (auto& target : playerStatsSystemList) {
                        if (!target) continue;
                        target->addOrRemovePlayerStatAmount(statName, entry.drainStatAmount);
                        if (target->getStatValue(statName) <= 0) ++drained;
                    }
                std::size_t needed = entry.statToDrainList.size();
                // With the sphere cast each stat must be empty on each target: 2 stats and 3
                // targets need 6. Without it there is one target, so 2 are enough.
                if (useSphereCastAll) needed *= playerStatsSystemList.size();
                // One finished entry ends the whole drain, even if others have stats left. An
                // entry with no stats to drain cannot end it.
                if (needed > 0 && drained >= needed) totallyDrained = true;
            }
            co_await engine::nextFrame();
            if (totallyDrained) break;
            co_await engine::waitForSeconds(drainStatRate);
        }
    }
    // With drainStatsEnabled off, the task comes straight here after the start delay, and the
    // drain ends without changing stats.
    co_await engine::nextFrame();
    stopDrain();
    // stopDrain raises the end callback itself when stopDrainDirectly is set; this line covers the
    // other setting, so a drain that runs out raises it once.
    if (!stopDrainDirectly) envetOnEndDrain.invoke();
}

void drainStatSystem::stopDrain() {
    if (!drainEnabled || !drainActive) return;
    print("stop drain");
    // The task may be the caller: it is abandoned only after this call returns to it.
    stopActivateDrainStatCoroutine();
    if (stopDrainDirectly) envetOnEndDrain.invoke();
    drainActive = false;
    // Uses the detected objects, which stay listed after the drain until a later ray hit clears
    // them.
    checkRemoteEventOnEnd();
    moveObjectActive = false;
    stopMoveObjectCoroutine();
    // A pause set during this drain must not block the next one.
    drainActionPaused = false;
}

void drainStatSystem::stopDrainIfActive() {
    if (!drainActive) return;
    stopDrain();
    // As in drainTask, this adds the end callback that stopDrain leaves out when stopDrainDirectly
    // is off.
    if (!stopDrainDirectly) envetOnEndDrain.invoke();
}

void drainStatSystem::stopDrainManually() {
    if (drainActive) eventToStopDrainManually.invoke();
}

void drainStatSystem::callRemoteEvents(const std::vector<std::string>& names) {
    if (!useRemoteEventOnObjectsFound) return;
    for (auto& target : detectedGameObjectList) {
        if (!target) continue;
        auto* events = target->getComponent<remoteEventSystem>();
        if (!events) continue;
        currentRemoteEventSystem = events;
        for (const std::string& name : names) events->callRemoteEvent(name);
    }
}

void drainStatSystem::setMoveObjectActiveState(bool state) {
    moveObjectActive = state;
    // Passing false leaves the task running but idle; it ends when the drain does or when it is
    // stopped.
    if (state) startMoveObjectCoroutine();
}

void drainStatSystem::startMoveObjectCoroutine() {
    stopMoveObjectCoroutine();
    moveCoroutine = startTask(moveTask());
}

engine::Task drainStatSystem::moveTask() {
    for (;;) {
        // Waiting first lets the task be started from eventOnStartDrain, which is raised just
        // before drainActive becomes true. It also gives the idle passes below their pause between
        // frames.
        co_await engine::nextFrame();
        if (!drainActive) co_return;
        if (!moveObjectCloserToPlayer || !moveObjectActive || !playerTransform) continue;
        const float dt = engine::Time::deltaTime();
        const Vector3 player = playerTransform->position();
        for (auto& target : detectedGameObjectList) {
            if (!target) continue;
            Transform& body = target->transform();
            // Targets within the minimum distance stay in place but are still turned. The clamp
            // keeps a long frame from overshooting: at speed 5, a 0.02 s frame covers a tenth of
            // the gap, and 0.25 s gives 1.25, cut to 1.
            if (Vector3::distance(player, body.position()) > minDistanceToMove)
                body.setPosition(Vector3::lerp(body.position(), player,
                                               std::clamp(dt * moveObjectSpeed, 0.0f, 1.0f)));
            // Taken after the move, so the target turns by its new position.
            const Vector3 toPlayer = (player - body.position()).normalized();
            body.setRotation(Quaternion::slerp(body.rotation(),
                                               Quaternion::lookRotation(toPlayer, Vector3::up()),
                                               dt * lookObjectSpeed));
        }
    }
}

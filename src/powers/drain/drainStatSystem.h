// Drains named stats from the characters in front of the player into his own: a ray from the
// camera (optionally widened by a sphere cast) finds characters with stats, and a timed task
// moves stat amounts at a fixed rate until a target's drained stats reach zero or the drain is
// stopped. Optionally the targets are pulled toward the player and turned to face him.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/physics/raycastHit.h"
#include "src/prelude.h"

class playerStatsSystem;
class remoteEventSystem;
namespace engine {
class Task;
}

class drainStatSystem : public engine::Behaviour {
  public:
    struct statsInfo {
        std::string statToIncrease;
        float increaseStatAmount = 5;
        // Added to each target's stats with its sign, so a negative amount drains. The default
        // drains: a positive one would feed the targets and the drain would never end.
        float drainStatAmount = -5;
        std::vector<std::string> statToDrainList;
    };

    bool drainEnabled = false;
    LayerMask layerToCheck;
    bool useSphereCastAll = false;
    float sphereCastAllRadius = 0;
    bool drainStatsEnabled = true;
    bool activateDrainCoroutineDirectly = false;
    float drainStatRate = 0.3f;
    float maxDrainDistance = 20;
    bool moveObjectCloserToPlayer = false;
    float moveObjectSpeed = 5;
    float lookObjectSpeed = 5;
    float minDistanceToMove = 3;
    float startDrainDelay = 0;
    bool stopDrainDirectly = true;
    bool showDebugPrint = false;
    std::vector<statsInfo> statsInfoList;
    bool useRemoteEventOnObjectsFound = false;
    std::vector<std::string> remoteEventNameListOnStart;
    std::vector<std::string> remoteEventNameListOnEnd;
    Event<> eventOnStartDrain;
    Event<> envetOnEndDrain;
    Event<> eventToStopDrainManually;
    Ref<Transform> mainCameraTransform;
    Ref<Transform> playerTransform;
    Ref<playerStatsSystem> mainPlayerStatsSystem;

    // Run-time state.
    bool drainActive = false;
    bool drainActionPaused = false;
    bool moveObjectActive = false;
    std::vector<Ref<SceneObject>> detectedGameObjectList;
    std::vector<Ref<playerStatsSystem>> playerStatsSystemList;
    engine::RaycastHit hit;
    std::vector<engine::RaycastHit> hitsList;
    Ref<remoteEventSystem> currentRemoteEventSystem;

    void checkTargetToDrain();
    void startDrainCoroutine();
    void stopActivateDrainStatCoroutine() { stopTask(drainCoroutine); }
    void stopDrain();
    void stopDrainIfActive();
    void stopDrainManually();
    void checkRemoteEventOnStart() { callRemoteEvents(remoteEventNameListOnStart); }
    void checkRemoteEventOnEnd() { callRemoteEvents(remoteEventNameListOnEnd); }
    void setMoveObjectActiveState(bool state);
    void startMoveObjectCoroutine();
    void stopMoveObjectCoroutine() { stopTask(moveCoroutine); }
    void setDrainActionPausedState(bool state) { drainActionPaused = state; }

    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task drainTask();
    engine::Task moveTask();
    void callRemoteEvents(const std::vector<std::string>& names);
    void print(const char* line) const;
    bool addTarget(SceneObject& object);
    engine::TaskHandle drainCoroutine;
    engine::TaskHandle moveCoroutine;
    bool totallyDrained = false;
};

// A behaviour that lets a computer-run character look for a free vehicle, walk to it and take
// the driver's seat. It runs in its own update task, started by `activateAIBehavior`, not in
// the decision core's per-frame calls. Vehicles are the scene's vehicle managers and simple
// rider systems present on the character's first frame, tried nearest first; the first one the
// navigation mesh reaches is chosen.
#pragma once

#include <string>
#include <vector>

#include "engine/core/taskHandle.h"
#include "src/ai/behaviors/AIBehaviorInfo.h"

class findObjectivesSystem;
class AINavMesh;
class vehicleHUDManager;
class QRNSimpleRiderSystem;
class vehicleAINavMesh;

class handleVehicleAIBehavior : public AIBehaviorInfo {
  public:
    bool searchVehicleEnabled = true;
    bool startGameSearchingForVehicle = false;
    bool useMaxDistanceToGetVehicle = false;
    float maxDistanceToGetVehicle = 0;
    float minDistanceToGetOnCurrentVehicle = 3.5f;
    bool ignoreCheckVehicleIfTargetToAttackFound = false;
    bool stopBehaviorUpdateOnGetOffFromVehicle = true;
    bool stopBehaviorUpdateOnVehicleReached = true;
    bool showDebugPrint = false;
    bool characterOnVehicle = false;
    bool searchingVehicle = false;
    bool currentVehicleAINavmeshLocated = false;
    bool getOffFromVehicleOnDestinyReached = false;
    Ref<Transform> currentVehicleToGet;
    // The chosen vehicle's own computer driver, when it has one.
    Ref<vehicleAINavMesh> currentVehicleAINavMesh;
    bool useEventOnNoVehicleToPickFromScene = false;
    Event<> eventOnNoVehicleToPickFromScene;
    Ref<Transform> AITransform;
    Ref<findObjectivesSystem> mainFindObjectivesSystem;
    Ref<AINavMesh> mainAINavmeshManager;
    bool followingTargetPreviously = false;

    void start() override;

    void activateAIBehavior() override;
    void deactivateAIBehavior() override;
    void updateAI() override {}
    void updateAIBehaviorState() override {}
    void updateAIAttackState(bool) override {}
    void setSystemActiveState(bool) override {}
    void setWaitToActivateAttackActiveState(bool) override {}

    void stopUpdateCoroutine();
    void getOffFromVehicle();
    void setGetOffFromVehicleOnDestinyReachedState(bool state) {
        getOffFromVehicleOnDestinyReached = state;
    }
    // One step of the update task.
    void updateSystem();
    void checkToFindVehicle();
    bool isUpdateRunning() const { return updateCoroutine.running(); }

  private:
    std::vector<Ref<vehicleHUDManager>> vehicleHUDManagerList;
    std::vector<Ref<QRNSimpleRiderSystem>> simpleRiderSystemList;
    engine::TaskHandle updateCoroutine;
    engine::Task updateTask();
    engine::Task startSearchTask();
    void log(const std::string& line);
    Vector3 characterPosition() const;
};

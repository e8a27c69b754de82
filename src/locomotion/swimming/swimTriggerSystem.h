// A swim zone: a trigger volume with a mark of the water surface. Characters with the zone's tag
// that enter start swimming; they stop once they have left every zone they were in.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/physicsTypes.h"
#include "src/core/physics/waterSurfaceSystem.h"
#include "src/prelude.h"

class swimTriggerSystem : public engine::Behaviour {
  public:
    std::string tagToCheck;
    bool swimZoneActive = true;
    bool updateSurfaceTransformDynamically = false;
    bool useRemoteEvents = false;
    bool useRemoteEventOnSwimStart = false;
    std::vector<std::string> remoteEventNameListOnSwimStart;
    bool useRemoteEventOnSwimEnd = false;
    std::vector<std::string> remoteEventNameListOnSwimEnd;
    Ref<engine::Transform> swimZoneTransform;
    Ref<waterSurfaceSystem> mainWaterSurfaceSystem;
    Ref<Collider> mainTrigger;
    Ref<SceneObject> currentPlayer;

    // Vehicles that drive into the water (their layer in `vehicleLayerToCheck`): passengers
    // ejected, set off after a delay, another gravity force and a reduced speed, as set.
    bool checkVehiclesOnEnteringWater = false;
    bool ejectPassengersOnVehicleOnEnterWater = false;
    bool explodeVehiclesAfterXTime = false;
    float timeToExplodeVehiclesAfterXTime = 0;
    bool setVehicleGravityForce = false;
    float newVehicleGravityForce = 0;
    bool reduceVehicleSpeedOnEnterWater = false;
    float reducedVehicleSpeedMultiplier = 0;
    LayerMask vehicleLayerToCheck;
    bool checkVehiclesOnExitingWater = false;
    std::vector<Ref<SceneObject>> vehicleDetectedList;

    void onTriggerEnter(Collider& other) override { checkTriggerInfo(other, true); }
    void onTriggerExit(Collider& other) override { checkTriggerInfo(other, false); }
    void checkTriggerInfo(Collider& other, bool isEnter);
    void checkRemoteEvents(bool state, SceneObject& object);

  private:
    // A vehicle entering or leaving; false when the collider is not one this zone acts on.
    bool checkVehicle(Collider& other, bool isEnter);
};

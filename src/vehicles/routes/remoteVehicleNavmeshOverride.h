// Sends a vehicle's computer driver to a transform (its own when none is set) or calls it back,
// from scene-bound callback lists or remote events.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class vehicleAINavMesh;

class remoteVehicleNavmeshOverride : public engine::Behaviour {
  public:
    bool targetIsFriendly = false;
    bool targetIsObject = false;
    bool setAutoBrakeOnRemoveTargetState = false;
    bool autoBrakeOnRemoveTarget = false;
    Ref<vehicleAINavMesh> mainVehicleAINavMesh;
    Ref<Transform> targetTranform;

    void setVehicleNavMeshTargetPosition();
    void removeVehicleNavmeshTarget();
};

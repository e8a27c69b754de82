/*
 * Hands a computer driver a target with its type, or takes the target away, with an optional brake
 * setting in both cases; without a driver, neither call reaches anything.
 */
#include "src/vehicles/routes/remoteVehicleNavmeshOverride.h"

#include "engine/core/transform.h"
#include "src/vehicles/routes/vehicleAINavMesh.h"

void remoteVehicleNavmeshOverride::setVehicleNavMeshTargetPosition() {
    if (!targetTranform) targetTranform = &transform();
    vehicleAINavMesh* driver = mainVehicleAINavMesh.get();
    if (!driver) return;
    driver->follow(targetTranform.get());
    driver->setTargetType(targetIsFriendly, targetIsObject);
    if (setAutoBrakeOnRemoveTargetState) driver->autoBrakeOnRemoveTarget = autoBrakeOnRemoveTarget;
}

void remoteVehicleNavmeshOverride::removeVehicleNavmeshTarget() {
    vehicleAINavMesh* driver = mainVehicleAINavMesh.get();
    if (!driver) return;
    // Must come before removeTarget(), which reads this flag to decide whether to brake.
    if (setAutoBrakeOnRemoveTargetState) driver->autoBrakeOnRemoveTarget = autoBrakeOnRemoveTarget;
    driver->removeTarget();
}

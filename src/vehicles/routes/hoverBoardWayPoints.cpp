#include "src/vehicles/routes/hoverBoardWayPoints.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "src/combat/damage/applyDamage.h"
#include "src/vehicles/controllers/vehicleController.h"
#include "src/vehicles/manager/vehicleHUDManager.h"

void hoverBoardWayPoints::onTriggerEnter(Collider& other) {
    SceneObject* object = &other.sceneObject();
    if (object->tag() != vehicleTag && !applyDamage::isVehicle(object)) return;
    vehicleController* controller = object->getComponent<vehicleController>();
    if (!controller)
        if (SceneObject* vehicle = applyDamage::getVehicle(object))
            controller = vehicle->getComponent<vehicleController>();
    currentVehicleController = controller;
    if (!controller || !controller->canUseHoverboardWaypoints()) return;
    vehicleHUDManager* hub = controller->sceneObject().getComponent<vehicleHUDManager>();
    currentVehicleHUDManager = hub;
    if (!hub || !hub->isBeingDriven) return;
    const bool onRail = controller->isUsingHoverBoardWaypoint();
    const float released = controller->getLastTimeReleasedFromWaypoint();
    // A vehicle just released is left alone for a moment, so the rail it left cannot take it back.
    if (onRail || (released > 0 && Time::time() < released + 0.7f)) return;
    // Without a speed above 0 the ride would never move: the vehicle would hang on the rail,
    // kinematic, for good.
    if (movementSpeed <= 0) {
        if (!noSpeedWarned) {
            noSpeedWarned = true;
            engine::Debug::logWarning("Hoverboard rail " + sceneObject().name() +
                                      " has no movement speed above 0; it captures no vehicle");
        }
        return;
    }
    controller->receiveWayPoints(this);
    controller->pickOrReleaseHoverboardVehicle(true, false);
}

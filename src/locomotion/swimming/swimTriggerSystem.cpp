/*
 * Turns colliders crossing the zone's volume into calls on the swimmer or vehicle they belong to.
 * Enter and exit share checkTriggerInfo, which splits on the tag: tagged objects are treated as
 * swimmers, the rest go to checkVehicle. The swimmer keeps the list of zones it is in, while the
 * zone keeps the list of vehicles in it, and those lists decide which exits count. Remote events
 * come last, for accepted objects.
 */
#include "src/locomotion/swimming/swimTriggerSystem.h"

#include <algorithm>

#include "engine/core/task.h"

#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/physics/waterSurfaceSystem.h"
#include "src/locomotion/swimming/swimSystem.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

void swimTriggerSystem::checkTriggerInfo(Collider& other, bool isEnter) {
    if (!swimZoneActive) return;
    SceneObject& object = other.sceneObject();
    // An empty tag matches no character, so such a zone can act on vehicles only.
    if (tagToCheck.empty() || !object.compareTag(tagToCheck)) {
        if (checkVehicle(other, isEnter)) checkRemoteEvents(isEnter, object);
        return;
    }
    auto* registry = object.getComponent<playerComponentsManager>();
    auto* swimmer = registry
                        ? dynamic_cast<swimSystem*>(registry->getSwimExternalControllerBehavior())
                        : nullptr;
    if (!swimmer) return;
    currentPlayer = &object;
    if (!mainTrigger) mainTrigger = sceneObject().getComponent<Collider>();
    Collider* trigger = mainTrigger.get();
    if (isEnter) {
        swimmer->addSwimTrigger(trigger);
        // Zone, trigger and surface are handed over before swimming is switched on, so they are
        // already in place during activation.
        swimmer->setSwimZoneTransform(swimZoneTransform.get());
        swimmer->setSwimTrigger(trigger);
        if (updateSurfaceTransformDynamically)
            swimmer->setCurrentWaterSurfaceSystem(mainWaterSurfaceSystem.get());
        swimmer->setSwimSystemActivestate(true);
    } else {
        swimmer->removeSwimTrigger(trigger);
        // Overlapping zones keep the character swimming until it has left all of them.
        if (swimmer->isSwimTriggerListEmpty()) {
            // Swimming stops while the zone references are still set; they are cleared only
            // afterwards.
            swimmer->setSwimSystemActivestate(false);
            swimmer->setSwimZoneTransform(nullptr);
            swimmer->setSwimTrigger(nullptr);
            swimmer->setCurrentWaterSurfaceSystem(nullptr);
        }
    }
    checkRemoteEvents(isEnter, object);
}

bool swimTriggerSystem::checkVehicle(Collider& other, bool isEnter) {
    if (isEnter ? !checkVehiclesOnEnteringWater : !checkVehiclesOnExitingWater) return false;
    SceneObject& object = other.sceneObject();
    // The layer is an index and the mask has one bit per layer: layer 4 tests bit value 16.
    if ((vehicleLayerToCheck.value & (1 << object.layer())) == 0) return false;
    vehicleHUDManager* vehicle = applyDamage::getVehicleHUDManager(&object);
    if (!vehicle) return false;
    SceneObject* vehicleObject = &vehicle->sceneObject();
    const auto listed = std::find_if(
        vehicleDetectedList.begin(), vehicleDetectedList.end(),
        [vehicleObject](const Ref<SceneObject>& v) { return v.get() == vehicleObject; });
    if (!isEnter) {
        // Only a vehicle listed on entry can leave. With three colliders, the first one out erases
        // the entry and returns true; the next two find nothing, so the exit events are raised
        // once.
        if (listed == vehicleDetectedList.end()) return false;
        vehicleDetectedList.erase(listed);
        if (setVehicleGravityForce) vehicle->setOriginalGravityForce();
        return true;
    }
    // One entry per vehicle, however many of its colliders reach the water.
    if (listed != vehicleDetectedList.end()) return false;
    vehicleDetectedList.push_back(vehicleObject);
    if (ejectPassengersOnVehicleOnEnterWater)
        if (IKDrivingSystem* rider = vehicle->IKDrivingManager.get())
            rider->ejectVehiclePassengers(true, vehicle->ejectPassengerForce);
    if (explodeVehiclesAfterXTime) {
        Ref<vehicleHUDManager> doomed = vehicle;
        // The vehicle and delay are passed as parameters because the coroutine frame keeps those,
        // whereas captures would die with the temporary lambda. Leaving the water does not stop
        // the countdown, so the target is checked again after the wait.
        startTask([](Ref<vehicleHUDManager> target, float delay) -> engine::Task {
            co_await engine::waitForSeconds(delay);
            if (vehicleHUDManager* v = target.get(); v && !v->vehicleIsDestroyed())
                v->destroyVehicle();
        }(doomed, timeToExplodeVehiclesAfterXTime));
    }
    if (setVehicleGravityForce) vehicle->setNewVehicleGravityForce(newVehicleGravityForce);
    if (reduceVehicleSpeedOnEnterWater)
        vehicle->setReducedVehicleSpeed(reducedVehicleSpeedMultiplier);
    return true;
}

void swimTriggerSystem::checkRemoteEvents(bool state, SceneObject& object) {
    if (!useRemoteEvents) return;
    if (state ? !useRemoteEventOnSwimStart : !useRemoteEventOnSwimEnd) return;
    // The receiver is looked up on the collider's own object, which for a vehicle may differ from
    // the one holding its manager.
    auto* remote = object.getComponent<remoteEventSystem>();
    if (!remote) return;
    for (const auto& name : state ? remoteEventNameListOnSwimStart : remoteEventNameListOnSwimEnd)
        remote->callRemoteEvent(name);
}

/*
 * Compares a height on the vehicle with the water level and switches the vehicle between its
 * regular and its in-water state. checkObjectStateOnWater does the comparing: while
 * isVehicleBelowWaterLevel is false it looks for a reason to enter, and afterwards it deals out
 * damage, adds density and looks for a reason to leave. Both directions go through
 * setVehicleStateBelowOrAboveWater, which changes gravity, engine and buoyancy together, and
 * leaving the volume takes the same path. Occupants are reached through the rider system of the
 * HUD manager, and waterCollider should be stored before their underwater state is switched on.
 */
#include "src/vehicles/controllers/regularVehicleOnWater.h"

#include <cmath>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/physics/vehiclePassengerUnderwater.h"
#include "src/core/physics/waterSurfaceSystem.h"
#include "src/vehicles/controllers/vehicleController.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

using engine::Time;

namespace {
vehiclePassengerUnderwater* underwaterOf(SceneObject* character) {
    auto* registry = character ? character->getComponent<playerComponentsManager>() : nullptr;
    return registry ? registry->getVehiclePassengerUnderwater() : nullptr;
}
}  // namespace

void regularVehicleOnWater::debugPrint(const char* line) {
    if (showDebugPrint) Debug::log(line, this);
}

void regularVehicleOnWater::checkObjectStateOnWater() {
    waterSurfaceSystem* water = mainWaterSurfaceSystem.get();
    if (!water) return;
    const Vector3 at = transform().position();
    const float level = water->GetWaterLevel(at);
    // Without a marker transform the vehicle's own position serves as the height to compare.
    const float marker =
        vehicleMaxWaterLevelTransform ? vehicleMaxWaterLevelTransform->position().y : at.y;
    // This distance has no sign, so the tests below also compare marker with level to learn which
    // side of the surface the marker is on.
    currentDistanceToSurface = std::fabs(marker - level);
    vehicleController* controller = mainVehicleController.get();
    const bool onGround = controller && controller->isVehicleOnGround();
    const float now = Time::time();

    if (isVehicleBelowWaterLevel) {
        vehicleHUDManager* hub = mainVehicleHUDManager.get();
        // With the default rate of 0, damage falls due on any call with a later time than the last
        // hit; it stops once the hub reports the vehicle destroyed.
        if (applyDamageIfVehicleBelowWaterEnabled && hub && !hub->destroyed &&
            now > lastTimeDamageToVehicleBelowWater + applyDamageIfVehicleBelowWaterRate) {
            SceneObject* root = vehicleGameObject ? vehicleGameObject.get() : &sceneObject();
            applyDamage::checkHealth(root, root, applyDamageIfVehicleBelowWaterAmount,
                                     root->transform().forward(), root->transform().position(),
                                     root, true, false, true, false, false, false, -1, -1);
            lastTimeDamageToVehicleBelowWater = now;
        }
        // Two clocks must both have run out: the delay since entry and the pause since the last
        // step. With the defaults, a vehicle that entered at 10 seconds gets its first 0.5 after
        // 13 seconds, then further steps more than 0.1 seconds apart.
        if (sinkVehicleAfterDelayEnabled && now > lastTimeBelowWater + waitTimeBeforeSinking &&
            now > lastTimeDensityChange + sinkingRate) {
            addOrRemoveDensity(sinkingAmount);
            lastTimeDensityChange = now;
            // Occupants are switched over on the first density step only;
            // checkVehiclePassengersState can repeat it for later arrivals.
            if (!vehicleIsSinking) {
                setVehiclePassengersState(true);
                vehicleIsSinking = true;
            }
        }
        // The default distance of 1.2 is larger than the 1 used for entering, so a vehicle on the
        // ground with its marker 1.1 above the surface keeps whichever state it has instead of
        // flickering between the two.
        if (level < marker && currentDistanceToSurface > minDistanceToCheckIfVehicleAboveSurface &&
            onGround) {
            setVehicleStateBelowOrAboveWater(false);
            debugPrint("vehicle above water, resume regular state");
        }
        // Entering is not tested in the same call, even if the vehicle has just returned to its
        // regular state.
        return;
    }

    bool enter;
    // With the default of 1, a marker 0.8 above the surface enters the state, and one 1.5 above
    // does so only if the vehicle is off the ground.
    if (marker >= level)
        enter = currentDistanceToSurface < minDistanceToSinkVehicleOnWater || !onGround;
    else
        enter = !(currentDistanceToSurface == minDistanceToSinkVehicleOnWater && onGround);
    if (enter) enterBelowWaterState(now);
}

void regularVehicleOnWater::enterBelowWaterState(float now) {
    // The sinking delay counts from this moment. The two zeros below drop the times of an earlier
    // stay, so damage need not wait a full interval from the last hit of that stay.
    lastTimeBelowWater = now;
    lastTimeDamageToVehicleBelowWater = 0;
    lastTimeDensityChange = 0;
    setVehicleStateBelowOrAboveWater(true);
    debugPrint("vehicle below the water, start to sink");
    isVehicleBelowWaterLevel = true;
    if (enableUnderwaterStateOnPassengersOnVehicleBelowWaterState) {
        // Stored first because setVehiclePassengersState hands this collider to each occupant's
        // underwater component.
        if (waterSurfaceSystem* water = mainWaterSurfaceSystem.get())
            waterCollider = water->getComponent<BoxCollider>();
        setVehiclePassengersState(true);
    }
}

// Entering the volume only stores its collider, and the change of state is left to
// checkObjectStateOnWater. Leaving it restores the regular state at once, whatever the height of
// the marker.
void regularVehicleOnWater::checkObjectStateOnWaterEnterOrExit(bool state) {
    if (state) {
        if (waterSurfaceSystem* water = mainWaterSurfaceSystem.get())
            waterCollider = water->getComponent<BoxCollider>();
        debugPrint("vehicle entering water");
    } else {
        setVehicleStateBelowOrAboveWater(false);
        debugPrint("vehicle exiting water");
    }
}

void regularVehicleOnWater::setVehicleStateBelowOrAboveWater(bool state) {
    vehicleController* controller = mainVehicleController.get();
    if (state) {
        applyBuoyancyActive = true;
        if (vehicleGravityControl* gravity = mainVehicleGravityControl.get())
            gravity->pauseDownForce(true);
        if (Rigidbody* body = mainRigidbody.get()) {
            // Saved only on the first of several calls in a row. A second call would read the true
            // written just below, and a body that had gravity off would keep it on after leaving
            // the water.
            if (!inWaterState_) bodyUsedGravity_ = body->useGravity();
            body->setUseGravity(true);
        }
        inWaterState_ = true;
        // A vehicle destroyed in or after the water only disables itself.
        if (vehicleHUDManager* hub = mainVehicleHUDManager.get()) {
            hub->explodeVehicleWhenDestroyedEnabled = false;
            hub->fadeVehiclePiecesOnDestroyed = false;
        }
        if (turnOffVehicleOnWaterEnabled && controller) {
            controller->setEngineOnOrOffState();
            controller->setIgnoreToTurnOnOrOffInputActiveState(true);
        }
    } else {
        // Back to the gravity the body had before the water: none for a vehicle whose gravity
        // control pulls it down, the world's for one without.
        if (Rigidbody* body = mainRigidbody.get())
            if (inWaterState_) body->setUseGravity(bodyUsedGravity_);
        inWaterState_ = false;
        applyBuoyancyActive = false;
        if (vehicleGravityControl* gravity = mainVehicleGravityControl.get())
            gravity->pauseDownForce(false);
        setOriginalDensity();
        setVehiclePassengersState(false);
        // Cleared so that the first density step of the next stay switches the occupants over
        // again.
        vehicleIsSinking = false;
        isVehicleBelowWaterLevel = false;
        if (turnOffVehicleOnWaterEnabled && controller)
            controller->setIgnoreToTurnOnOrOffInputActiveState(false);
    }
    checkEventStateOnBeloworAboveSurface(state);
}

void regularVehicleOnWater::setVehiclePassengersState(bool state) {
    const vehicleHUDManager* hub = mainVehicleHUDManager.get();
    const IKDrivingSystem* rider = hub ? hub->IKDrivingManager.get() : nullptr;
    if (!rider) return;
    // A copy: an underwater event may seat or unseat someone.
    const std::vector<Ref<SceneObject>> aboard = rider->getPassengerGameObjectList();
    for (const Ref<SceneObject>& character : aboard)
        if (vehiclePassengerUnderwater* underwater = underwaterOf(character.get())) {
            // The trigger is passed before the state is switched on, and is left alone when the
            // state is switched off.
            if (state) underwater->setCurrentSwimTrigger(waterCollider.get());
            underwater->setVehiclePassengerUnderwaterState(state);
        }
}

void regularVehicleOnWater::checkVehiclePassengersState() {
    // Does nothing before the first density step. After it, the state is set again for everyone
    // aboard, not just for the newcomers.
    if (vehicleIsSinking) setVehiclePassengersState(true);
}

void regularVehicleOnWater::disableVehiclePassengerUnderwaterStateWithoutCallingEvents() {
    const vehicleHUDManager* hub = mainVehicleHUDManager.get();
    const IKDrivingSystem* rider = hub ? hub->IKDrivingManager.get() : nullptr;
    // A missing hub or rider system gives an empty list, so the count is still logged, as 0, and
    // the loop is skipped. The vehicle's own water state is not touched here.
    const std::vector<Ref<SceneObject>> aboard =
        rider ? rider->getPassengerGameObjectList() : std::vector<Ref<SceneObject>>();
    debugPrint(("characters aboard: " + std::to_string(aboard.size())).c_str());
    for (const Ref<SceneObject>& character : aboard)
        if (vehiclePassengerUnderwater* underwater = underwaterOf(character.get()))
            underwater->disableVehiclePassengerUnderwaterStateWithoutCallingEvents();
}

void regularVehicleOnWater::checkEventStateOnBeloworAboveSurface(bool state) {
    if (!useEventsOnVehicleBelowOrAboveSurface) return;
    (state ? eventsOnVehicleAboveSurface : eventsOnVehicleBelowSurface).invoke();
}

// A land vehicle in a water volume: it floats on the buoyancy of its floating component, the
// water may stop its engine and damage it, and after a while it sinks while its occupants go
// into their underwater state. The in-water state starts when the vehicle's level marker is at
// or under the surface (or close above it while off the ground), and ends when the marker rises
// clear of the surface with the vehicle on the ground, or when the vehicle leaves the volume.
#pragma once

#include "src/core/physics/FloatingObject.h"

class vehicleController;
class vehicleHUDManager;
class vehicleGravityControl;

class regularVehicleOnWater : public FloatingObject {
  public:
    // A land vehicle floats only in the in-water state.
    regularVehicleOnWater() { applyBuoyancyActive = false; }

    bool checkWaterStateEnabled = true;
    float minDistanceToSinkVehicleOnWater = 1;
    float minDistanceToCheckIfVehicleAboveSurface = 1.2f;
    bool turnOffVehicleOnWaterEnabled = false;
    bool applyDamageIfVehicleBelowWaterEnabled = false;
    float applyDamageIfVehicleBelowWaterRate = 0;
    float applyDamageIfVehicleBelowWaterAmount = 0;
    bool sinkVehicleAfterDelayEnabled = true;
    float waitTimeBeforeSinking = 3;
    float sinkingRate = 0.1f;
    float sinkingAmount = 0.5f;
    bool enableUnderwaterStateOnPassengersOnVehicleBelowWaterState = false;
    bool showDebugPrint = false;
    // ---- run-time state ----
    bool isVehicleBelowWaterLevel = false;
    float currentDistanceToSurface = 0;
    bool vehicleIsSinking = false;

    bool useEventsOnVehicleBelowOrAboveSurface = false;
    Event<> eventsOnVehicleAboveSurface;
    Event<> eventsOnVehicleBelowSurface;

    Ref<SceneObject> vehicleGameObject;
    Ref<vehicleController> mainVehicleController;
    Ref<vehicleHUDManager> mainVehicleHUDManager;
    Ref<vehicleGravityControl> mainVehicleGravityControl;
    // The height on the vehicle that the water must not pass.
    Ref<Transform> vehicleMaxWaterLevelTransform;
    float lastTimeBelowWater = 0;
    float lastTimeDamageToVehicleBelowWater = 0;
    float lastTimeDensityChange = 0;
    Ref<BoxCollider> waterCollider;

    void checkObjectStateOnWater() override;
    void checkObjectStateOnWaterEnterOrExit(bool state) override;

    void setVehicleStateBelowOrAboveWater(bool state);
    void setVehiclePassengersState(bool state);
    // For characters that got on a vehicle that is already sinking.
    void checkVehiclePassengersState();
    void disableVehiclePassengerUnderwaterStateWithoutCallingEvents();
    void checkEventStateOnBeloworAboveSurface(bool state);

  private:
    void debugPrint(const char* line);
    void enterBelowWaterState(float now);
    bool inWaterState_ = false;
    bool bodyUsedGravity_ = false;
};

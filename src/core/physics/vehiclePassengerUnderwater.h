// Keeps a vehicle's passengers informed while the vehicle is under water: while the state is on,
// it tells after every physics step whether the character's camera is inside the water box.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class vehiclePassengerUnderwater : public engine::Behaviour {
  public:
    bool passengerUnderWaterStateEnabled = true;
    bool vehiclePassengerUnderwaterActive = false;
    bool cameraBelowWater = false;
    bool useEventOnCameraUnderwaterEffect = false;
    Event<> eventOnCameraUnderWaterStart;
    Event<> eventOnCameraUnderWaterEnd;
    bool useEventsOnUnderwaterStateChange = false;
    Event<> eventOnStartUnderWater;
    Event<> eventOnEndUnderwater;
    Ref<Transform> mainCameraTransform;
    Ref<BoxCollider> currentSwimTrigger;
    engine::TaskHandle updateCoroutine;
    bool currentSwimTriggerLocated = false;

    void setVehiclePassengerUnderwaterState(bool state);
    void setCurrentSwimTrigger(BoxCollider* newTrigger);
    void disableVehiclePassengerUnderwaterStateWithoutCallingEvents();

    void updateSystemCoroutine();
    void stopUpdateCoroutine();
    // One check of the camera against the water box.
    void updateSystem();

  private:
    engine::Task updateTask();
};

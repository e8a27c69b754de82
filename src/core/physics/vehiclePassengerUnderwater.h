// Keeps a vehicle's passengers informed while the vehicle is under water.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class vehiclePassengerUnderwater : public engine::Behaviour {
  public:
    void setVehiclePassengerUnderwaterState(bool state);
    void setCurrentSwimTrigger(BoxCollider* newTrigger);
    void disableVehiclePassengerUnderwaterStateWithoutCallingEvents();
};

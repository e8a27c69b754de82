// A vehicle's health, HUD and driver.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class vehicleHUDManager : public engine::Behaviour {
  public:
    bool isBeingDriven = false;

    virtual SceneObject* getCurrentDriver();
    void destroyVehicleAtOnce();
};

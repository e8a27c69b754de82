// The damage receiver: what characters, body-part colliders and vehicles answer when something
// damages or asks about them. The defaults are those of an object that is none of these.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class vehicleHUDManager;

class healthManagement : public engine::Behaviour {
  public:
    virtual bool checkIfWeakSpotListContainsTransform(Transform* transformToCheck) { return false; }
    virtual bool isDead() { return false; }
    virtual bool isCharacter() { return false; }
    virtual SceneObject* getCharacter() { return nullptr; }
    virtual bool isVehicle() { return false; }
    virtual SceneObject* getVehicle() { return nullptr; }
    virtual vehicleHUDManager* getVehicleHUDManager() { return nullptr; }
};

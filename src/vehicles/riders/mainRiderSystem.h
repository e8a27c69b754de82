// The common base of the components that let characters ride something. Code outside the
// vehicles reaches a rider through this interface: search the object and its children for a
// mainRiderSystem, else for a QRNRiderSocketSystem and its riderSystem.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class vehicleGravityControl;

class mainRiderSystem : public engine::Behaviour {
  public:
    bool isExternalVehicleController = false;
    bool vehicleOnlyForOnePlayer = true;

    virtual SceneObject* getVehicleCameraGameObject() { return nullptr; }
    virtual vehicleGravityControl* getVehicleGravityControl() { return nullptr; }
    virtual SceneObject* getVehicleGameObject() { return nullptr; }
    virtual void setTriggerToDetect(Collider* newCollider) {}
    virtual void setPlayerVisibleInVehicleState(bool state) {}
    virtual void setResetCameraRotationWhenGetOnState(bool state) {}
    virtual void setEjectPlayerWhenDestroyedState(bool state) {}
    virtual Transform* getCustomVehicleTransform() { return nullptr; }
    virtual void setEnteringOnVehicleFromDistanceState(bool state) {}
    virtual void setCurrentPassenger(SceneObject* passenger) {}
    bool isVehicleOnlyForOnePlayerActive() const { return vehicleOnlyForOnePlayer; }
};

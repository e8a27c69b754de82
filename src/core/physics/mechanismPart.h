// A rotor that turns continuously (type 0), or a gear socket (type 1) that engages when a gear
// is aligned with it, then turns both gear and rotor and unlocks a device.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class grabbedObjectState;
class electronicDevice;

class mechanismPart : public engine::Behaviour {
  public:
    bool enableRotation = false;
    int mechanimType = 0;
    Vector3 rotateDirection;
    float rotationSpeed = 10;
    bool gearActivated = false;
    bool rotatoryGearEngaged = false;
    Ref<SceneObject> rotor;
    Ref<SceneObject> gear;
    Ref<grabbedObjectState> currentGrabbedObject;
    Ref<electronicDevice> electronicDeviceManager;

    void setVelocity(float newValue) { rotationSpeed = newValue; }
    void setEnableRotationState(bool state) { enableRotation = state; }
    void setGearActivatedState(bool state);

    // Takes the device to unlock from the own object.
    void start() override;
    void update() override;

  private:
    void turnRotor();
};

// The base of everything that floats. Water vehicles steer a floating object through these
// operations (external forces and rotations, density changes); on their own they do nothing.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class objectOnWater : public engine::Behaviour {
  public:
    virtual void updateExternalForces(Vector3 newValues, bool externalForcesActiveValue) {}
    virtual bool isObjectOnWaterActive() { return false; }
    virtual void updateExternalRotationForces(float rotationAmount, Vector3 rotationAxis,
                                              Vector3 externalRotationForcePoint) {}
    virtual float getDensity() { return -1; }
    virtual void setNewDensity(float newValue) {}
    virtual void addOrRemoveDensity(float newValue) {}
    virtual void setOriginalDensity() {}
};

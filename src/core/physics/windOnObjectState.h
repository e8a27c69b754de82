// The wind state of one object: wind zones write direction and strength into it, and boats
// read it. The getters answer "no wind" while no zone holds the object.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class windOnObjectState : public engine::Behaviour {
  public:
    bool windDetectEnabled = true;
    Vector3 windDirection;
    float windForce = 0;
    bool ignoreApplyOtherForcesOnObject = false;
    bool windDetected = false;

    void setWindDetectedState(bool state) {
        if (windDetectEnabled) windDetected = state;
    }
    void setWindDirectionValues(Vector3 newValues) { windDirection = newValues; }
    void setWindForceValue(float newValue) { windForce = newValue; }
    bool isWindDetected() const { return windDetected; }
    Vector3 getwindDirection() const { return windDetected ? windDirection : Vector3::zero(); }
    float getWindForce() const { return windDetected ? windForce : 0.0f; }
};

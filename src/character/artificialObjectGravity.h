// Gravity of an object other than a character: towards a centre point or along a direction.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class artificialObjectGravity : public engine::Behaviour {
  public:
    void setUseCenterPointActiveState(bool state, Transform* newCenterPoint);
    void setGravityForceValue(bool setOriginal, float newValue);
};

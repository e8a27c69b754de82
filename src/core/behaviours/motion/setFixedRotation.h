// Holds the object's world rotation at fixed Euler angles, rewritten every frame.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class setFixedRotation : public engine::Behaviour {
  public:
    Vector3 rotationValue;

    void update() override;
};

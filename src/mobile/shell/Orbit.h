// Circles its object around a centre point in the shell's menu scenes.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class Orbit : public engine::Behaviour {
  public:
    float xSpread = 0;
    float zSpread = 0;
    float yOffset = 0;
    Ref<Transform> centerPoint;
    // Radians per second.
    float rotSpeed = 0;
    bool rotateClockwise = false;
    // The current angle in radians.
    float timer = 0;

    void update() override;
};

// Snaps a decal onto the surface it faces: when `PressHereToMove` is set, a ray along the
// object's forward axis finds the surface, and an object closer than `LookDistance` to it moves
// forward to rest `Bias` in front of it. The flag clears after each snap.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class decal_shift : public engine::Behaviour {
  public:
    bool PressHereToMove = false;
    float LookDistance = 10;
    float Bias = 0.05f;

    void update() override;
    // Casts the ray and moves the object; true when it moved.
    bool snap();
};

// The settings of a door the player turns by hand: the grabbing code reads them while the player
// holds such a door (joined to its frame by a configurable joint) and turns it with the look
// input. The component has no behaviour of its own.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class movableDoor : public engine::Behaviour {
  public:
    // Rate at which the held door turns toward the angle the look input asks for.
    float rotationSpeed = 0;
    Vector3 doorAxis;
    // Limits in degrees of the turn about the door's local up axis: angles in 0..180 are held at
    // most at x; angles above 180 at least at y and at most 360.
    Vector2 limitXAxis;
    Vector2 limitYAxis;
    Vector2 limitZAxis;

    // `angle` (degrees, 0..360) held inside the up-axis limits.
    float clampUpAngle(float angle) const {
        if (angle <= 180) return angle > limitXAxis.x ? limitXAxis.x : angle;
        if (angle < limitXAxis.y) return limitXAxis.y;
        return angle > 360 ? 360 : angle;
    }
};

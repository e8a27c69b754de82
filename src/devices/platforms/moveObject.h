// Moves its object back and forth around its starting place along a chosen direction, on a
// cosine of the game time: at time 0 it stands half the travel out along the direction.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class moveObject : public engine::Behaviour {
  public:
    bool movementEnabled = true;
    // Radians per second of the oscillation.
    float speed = 0;
    // Metres between the two ends of the travel, for a unit direction.
    float moveAmount = 0;
    // Weights of the right, up and forward axes.
    Vector3 direction = Vector3(0, 1, 0);
    // Move in the parent's space along the fixed axes below, instead of in world space along the
    // object's present axes.
    bool useLocalPosition = false;
    Vector3 originalPosition;
    Ref<Transform> mainTransform;
    Vector3 vectorRight = Vector3(1, 0, 0);
    Vector3 vectorUp = Vector3(0, 1, 0);
    Vector3 vectorForward = Vector3(0, 0, 1);

    void start() override;
    void fixedUpdate() override;

    void enableMovement() { movementEnabled = true; }
    void disableMovement() { movementEnabled = false; }
    void setMovementEnabledState(bool state) { movementEnabled = state; }
    void changeMovementEnabledState() { movementEnabled = !movementEnabled; }

    const engine::MessageTable* messageTable() const override;
};

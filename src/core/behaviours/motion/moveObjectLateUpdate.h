// Swings an object back and forth about its rest position along a weighted direction, after
// each frame's updates, in phase with the game clock.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class moveObjectLateUpdate : public engine::Behaviour {
  public:
    bool movementEnabled = true;
    // Radians per second.
    float speed = 0;
    // Peak-to-peak travel.
    float moveAmount = 0;
    Vector3 direction{0, 1, 0};
    bool useLocalPosition = false;
    Vector3 originalPosition;
    Ref<Transform> mainTransform;
    Vector3 vectorRight{1, 0, 0};
    Vector3 vectorUp{0, 1, 0};
    Vector3 vectorForward{0, 0, 1};

    void start() override;
    void lateUpdate() override;

    void enableMovement() { movementEnabled = true; }
    void disableMovement() { movementEnabled = false; }
    void setMovementEnabledState(bool state) { movementEnabled = state; }
    void changeMovementEnabledState() { movementEnabled = !movementEnabled; }

    const engine::MessageTable* messageTable() const override;
};

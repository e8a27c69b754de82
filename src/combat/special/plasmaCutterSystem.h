// The plasma cutter weapon's rotor: it starts at a set angle, turns by small manual steps to
// either side, and turns in an animated blend to a set angle (or alternately to 90 and back to 0
// degrees). Firing and the start of a turn are relayed to callback lists.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class plasmaCutterSystem : public engine::Behaviour {
  public:
    Ref<Transform> mainRotor;
    float initialRotorRotation = 0;
    bool useFixedVerticalHorizontalRotations = false;
    float angleRotationAmount = 0;
    float rotationSpeed = 0;
    float manualRotationAmount = 0;
    Event<> eventOnFireWeapon;
    Event<> eventOnRotateWeapon;

    bool rotating = false;
    bool rotationToggleState = false;

    void start() override;

    void firePlasmaCutter() { eventOnFireWeapon.invoke(); }
    void rotateRotorToRight();
    void rotateRotorToLeft();
    void changeRotorRotation();
    // Stops the turn; a turn broken off also clears `rotating`, so later turns are not refused.
    void stopChangeRotorRotation();

    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task stopChangeRotorRotationCoroutine(float angle);
    engine::TaskHandle rotateCoroutine;
};

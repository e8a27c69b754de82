// Scenery that turns by a fixed angle about a fixed axis of its own in a set time, pauses, and
// turns again for as long as it is active.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class rotatingPlatform : public engine::Behaviour {
  public:
    bool rotationActive = true;
    // Seconds one turn takes.
    float rotationSpeed = 0;
    float rotationDelay = 0;
    // Degrees of one turn, about `rotationAxis` in the object's own space.
    float rotationAmount = 0;
    Vector3 rotationAxis;

    void start() override;

    void rotatePlatform();
    void stopRotationCoroutine();
    void setRotationActiveState(bool state);
    bool isTurning() const { return rotationCoroutine.running(); }

    const engine::MessageTable* messageTable() const override;

  private:
    engine::TaskHandle rotationCoroutine;
    engine::Task turn();
};

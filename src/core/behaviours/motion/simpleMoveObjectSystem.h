// Moves a transform to a target transform's world pose, easing in from the current pose each
// frame, in a time sized by the distance and the speed.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class simpleMoveObjectSystem : public engine::Behaviour {
  public:
    bool movementEnabled = true;
    float movementSpeed = 5;
    Ref<Transform> targetPositionTransform;
    Ref<Transform> objectToMove;

    void activateMovement();
    void stopActivateMovement();

    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task moveTask();
    engine::TaskHandle movementCoroutine;
};

// Moves a transform to one of its named local positions, easing in from the current pose each
// frame. Asking for the target already current stops the move and starts none.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class moveObjectSmoothlySystem : public engine::Behaviour {
  public:
    struct objectPositionStateInfo {
        std::string Name;
        Vector3 targetPosition;
        float movementSpeed = 0;
        bool useDelayToMoveObject = false;
        float delayToMoveObject = 0;
        bool isCurrentPosition = false;
    };

    bool moveObjectSystemEnabled = true;
    Ref<Transform> transformToMove;
    std::vector<objectPositionStateInfo> objectPositionStateInfoList;
    // Index in `objectPositionStateInfoList` of the target being approached, -1 for none.
    int currentObjectPositionStateInfo = -1;

    void moveObjectToPosition(const std::string& positionName);
    void stopMoveObjectToPositionCoroutine();

    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task moveTask(std::string positionName);
    engine::TaskHandle movementCoroutine;
};

// Smooth turns to named orientations.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class rotateObjectSmoothlySystem : public engine::Behaviour {
  public:
    struct objectRotationStateInfo {
        std::string Name;
        Vector3 targetEuler;
        // Seconds in which the blend weight grows from 0 to 1, so a larger value turns more
        // slowly.
        float rotationSpeed = 0;
        bool addRotationToCurrentValues = false;
        // True lets a request for the entry already current turn again, as repeated added
        // rotations need; false drops it.
        bool ignoreIfCurrentRotation = true;
        bool isCurrentRotation = false;
    };

    bool rotateObjectSystemEnabled = true;
    Ref<Transform> transformToRotate;
    // True drops a request made during a turn; false lets it replace that turn.
    bool avoidRotationIfAlreadyInProcess = false;
    bool showDebugPrint = false;
    bool rotationInProcess = false;
    std::vector<objectRotationStateInfo> objectRotationStateInfoList;
    objectRotationStateInfo currentObjectRotationStateInfo;
    engine::TaskHandle rotationCoroutine;

    void rotateObjectToRotation(const std::string& rotationName);
    // Any entry of the list, each with the same chance.
    void rotateObjectToRandomRotationState();
    void stopRotateObjectToRotationCoroutine();

  private:
    bool canStartTurn() const;
    // Takes the name by value: the coroutine keeps its own copy, whatever happens to the caller's
    // string.
    engine::Task turnTask(std::string rotationName);
};

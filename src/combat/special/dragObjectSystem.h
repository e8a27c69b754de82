// A heavy object that a character pushes and pulls across the ground. At the start of a drag it
// glides in front of the character and squares up to the nearest quarter turn of the
// character's heading; then, each physics step, it follows a point ahead of the character, turns
// with it, and moves its obstacle probe ahead in the direction of the movement input. A
// character that strays from its dragging spot raises a callback so the scene can end the drag.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}
class playerInputManager;

class dragObjectSystem : public engine::Behaviour {
  public:
    // ---- settings ----
    float distanceToPlayer = 0;
    float checkObstacleRaycastDistance = 0;
    float dragObjectSpeed = 36;
    float minDistanceToDropObject = 1;
    float adjustObjectPositionSpeed = 5;
    bool showDebugPrint = false;
    Event<> eventOnFarFromObject;
    Ref<Rigidbody> mainRigidbody;
    Ref<Transform> playerDragPosition;
    Ref<Transform> rightIKHandPosition;
    Ref<Transform> leftIKHandPosition;
    Ref<Transform> mainTransform;
    Ref<Collider> obstacleTrigger;

    // ---- run-time state ----
    bool obstacleFound = false;
    bool objectGrabbed = false;
    bool adjustingObjectPosition = false;
    Ref<Transform> currentPlayerTransform;
    Ref<playerInputManager> playerInput;
    Vector2 axisValues;
    float playerDistance = 0;
    float extraAngle = 0;

    void setCurrentPlayer(SceneObject* player);
    void grabObject();
    void dropObject();
    void setObstacleFoundState(bool state);
    void translateObjectToGrabPosition();
    void stopTranslateObjectToGrabPosition() { stopTask(glideTask); }
    void stopUpdateCoroutine() { stopTask(updateTask); }
    void dragObject();

    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task translateObjectToGrabPositionCoroutine();
    engine::Task updateCoroutine();
    // The point ahead of the character at the object's height, nudged toward the body.
    Vector3 targetPosition() const;
    engine::TaskHandle glideTask;
    engine::TaskHandle updateTask;
};

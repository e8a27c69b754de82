// Moves the player's main camera into a holder object in the scene and back, smoothly (in a
// fixed time or at a speed) or at once.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class playerCamera;
class playerComponentsManager;
namespace engine {
class Task;
}

class simpleMoveCameraToPosition : public engine::Behaviour {
  public:
    bool cameraMovementActive = true;
    bool smoothCameraMovement = true;
    bool useFixedLerpMovement = true;
    // The fixed-time move takes 1 / rate seconds.
    float fixedLerpMovementSpeed = 2;
    float cameraMovementSpeedThirdPerson = 1;
    float cameraMovementSpeedFirstPerson = 0.2f;
    bool movingCamera = false;
    bool moveCameraActive = false;
    // The holder; this component's own object when none.
    Ref<SceneObject> cameraPosition;
    Ref<Camera> mainCamera;
    Ref<SceneObject> currentPlayer;
    Ref<playerCamera> playerCameraManager;
    Ref<Transform> cameraParentTransform;
    Ref<playerComponentsManager> mainPlayerComponentsManager;

    void setCurrentPlayer(SceneObject* player);
    // True moves the camera into the holder, false back to where it came from.
    void moveCamera(bool state);
    void stopMovement();

    const engine::MessageTable* messageTable() const override;

  private:
    engine::TaskHandle cameraState;
    engine::Task fixedTimeMove();
    engine::Task speedMove();
};

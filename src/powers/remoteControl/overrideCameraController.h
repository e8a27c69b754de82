// The camera rig of something under remote control: the main camera sits on it while in
// control; it follows the thing, turns with the player's look input and pulls the camera in when
// something lies between the pivot and the camera.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/math/color.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/raycastHit.h"
#include "src/prelude.h"

namespace engine {
class Task;
}
class overrideInputManager;

class overrideCameraController : public engine::Behaviour {
  public:
    bool cameraControllerEnabled = true;
    Ref<engine::Transform> targetToFollow;
    Ref<engine::Transform> pivotTransform;
    Ref<engine::Transform> cameraTransform;
    bool cameraActive = false;
    // Pitch limits in degrees (min, max).
    Vector2 xLimits;
    float rotationSpeed = 10;
    float cameraRotationSpeedVertical = 5;
    float cameraRotationSpeedHorizontal = 5;
    LayerMask layer;
    float clipCastRadius = 0;
    float backClipSpeed = 0;
    float controllerRadius = 2;
    bool reapearInCertainPosition = false;
    Ref<engine::Transform> positionToReapear;
    bool showGizmo = false;
    Color gizmoColor{1, 0.92156863f, 0.015686275f, 1};
    Ref<overrideInputManager> overrideInput;

    // Run-time state.
    Vector2 axisValues;
    Vector2 mouseAxis;
    Vector2 lookAngle;
    Quaternion currentPivotRotation;
    float currentCameraUpRotation = 0;
    std::vector<engine::RaycastHit> hits;
    float currentCameraDistance = 0;
    float originalCameraDistance = 0;
    float cameraSpeed = 0;

    void start() override;
    const engine::MessageTable* messageTable() const override;

    void setCameraActiveState(bool state);
    void setParentState(bool state);
    // The rig's world rotation becomes the pure yaw of `newRotation`.
    void resetRotation(Quaternion newRotation);
    void resetLocalRotationPosition();
    engine::Transform* getCameraTransform() const { return cameraTransform.get(); }
    bool isCameraControllerEnabled() const { return cameraControllerEnabled; }
    float getControllerRadius() const { return controllerRadius; }
    bool reapearInCertainPositionActive() const { return reapearInCertainPosition; }
    Vector3 getPositionToReapear() const;

    // One frame of the rig (public for the task and for tests).
    void updateCameraRig();
    void checkCameraCollision();

  private:
    engine::Task cameraTask();
    engine::TaskHandle cameraCoroutine;
};

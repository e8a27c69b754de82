// A rideable creature that is a character of its own: its character controller runs an animated
// body, and the rider's axes become the body's animator inputs (a forward amount and a turn
// amount in the creature's frame). The creature's jump and run are the character's jump and run;
// an optional pivot tilts and lifts the creature's model to follow the ground.
#pragma once

#include "engine/physics/raycastHit.h"
#include "src/prelude.h"
#include "src/vehicles/controllers/vehicleController.h"

class customCharacterControllerBase;
class playerController;

class wolfCharacterController : public vehicleController {
  public:
    Ref<customCharacterControllerBase> mainCustomCharacterControllerBase;
    Ref<playerController> mainPlayerController;
    Ref<Transform> vehicleTransform;
    Ref<Transform> vehicleCameraTransform;
    bool rotateCharacterModelToSurfaceEnabled = false;
    float maxCharacterRotationToSurface = 40;
    float minSurfaceRotation = 5;
    float characterRotationToSurfaceSpeed = 10;
    float characterPositionAdjustmentToSurfaceSpeed = 10;
    float characterRotationToSurfaceRaycastDistance = 2.5f;
    Ref<Transform> characterPivotTransform;
    int surfaceRotationLayermask = 0;
    // Radians, to the animator.
    float turnAmount = 0;
    float forwardAmount = 0;
    // The forward axis of movement comes from the pivot transform, the right axis from the main
    // camera transform; both are the vehicle camera rig until told otherwise.
    Ref<Transform> currentCameraPivotTransform;
    Ref<Transform> currentMainCameraTranform;
    bool useForwardDirectionForCameraDirection = false;
    bool useRightDirectionForCameraDirection = false;
    bool addExtraRotationPaused = false;
    bool playerUsingInput = false;
    Vector3 currentMoveInput;
    Vector3 currentForwardDirection;
    Vector3 currentRightDirection;
    engine::RaycastHit hit;

    void start() override;
    void update() override;
    void fixedUpdate() override;

    void updateMovingState() override { moving = verticalAxis != 0 || horizontalAxis != 0; }
    void checkVehicleStateOnPassengerGettingOnOrOff(bool gettingOn) override;
    void inputJump() override;
    void inputHoldOrReleaseTurbo(bool holdingButton) override;
    void inputSetTurnOnState() override;
    // A creature has no brake.
    void inputHoldOrReleaseBrake(bool) override {}
    void setTurnOnState() override {}
    bool isDrivingActive() override { return driving; }
    void setNewMainCameraTransform(Transform* newTransform) override;
    void setNewPlayerCameraTransform(Transform* newTransform) override;
    void setUseForwardDirectionForCameraDirectionState(bool state) override;
    void setUseRightDirectionForCameraDirectionState(bool state) override;
    void setAddExtraRotationPausedState(bool state) override;

  private:
    void followGround();
};

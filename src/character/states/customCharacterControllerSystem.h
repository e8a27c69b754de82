// A custom body that animates like `basicAnimatorController` and also tilts and lowers its
// pivot to the ground slope below the character.
#pragma once

#include <string>

#include "engine/physics/raycastHit.h"
#include "src/character/states/customCharacterControllerBase.h"

class customCharacterControllerSystem : public customCharacterControllerBase {
  public:
    std::string horizontalAnimatorName = "Horizontal";
    std::string verticalAnimatorName = "Vertical";
    std::string stateAnimatorName = "State";
    std::string groundedStateAnimatorName = "Grounded";
    std::string movementAnimatorName = "Movement";
    std::string speedMultiplierAnimatorName = "SpeedMultiplier";
    int jumpState = 2;
    int movementState = 1;
    int fallState = 3;
    int deathState = 10;
    bool rotateCharacterModelToSurfaceEnabled = false;
    // Steeper slopes are cut to this angle, so 55 degrees tilts the model by 40. Keep it at or
    // above minSurfaceRotation: the minimum is tested after the cut, so a maximum of 4 with a
    // minimum of 5 would flatten every slope.
    float maxCharacterRotationToSurface = 40;
    float minSurfaceRotation = 5;
    float characterRotationToSurfaceSpeed = 10;
    float characterPositionAdjustmentToSurfaceSpeed = 10;
    // Measured from one unit above the character, so 2.5 reaches 1.5 units below its origin.
    float characterRotationToSurfaceRaycastDistance = 2.5f;
    Ref<Transform> characterPivotTransform;
    LayerMask surfaceRotationLayermask;

    // Mirrors the last integer sent to the animator. Code that writes that parameter must update
    // this too, or the next ground report is judged against a stale state.
    int currentState = 0;
    Vector3 targetPosition;
    bool surfaceFound = false;
    float currentSurfaceHitAngle = 0;
    int horizontalAnimatorID = 0, verticalAnimatorID = 0, stateAnimatorID = 0,
        groundedStateAnimatorID = 0, movementAnimatorID = 0;
    bool valuesInitialized = false;
    engine::RaycastHit hit;

    void updateCharacterControllerState() override;
    // Empty because updateCharacterControllerState already writes the animator values, taking them
    // from turnAmount and forwardAmount instead of these input callbacks.
    void updateCharacterControllerAnimator() override {}
    void updateMovementInputValues(Vector3) override {}
    void updateHorizontalVerticalInputValues(Vector2) override {}
    void activateJumpAnimatorState() override;
    void updateOnGroundValue(bool state) override;
    void setCharacterControllerActiveState(bool state) override;

  private:
    void initializeValues();
    void alignToSurface();
};

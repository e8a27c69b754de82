// The rider's pose on a hoverboard: the body pivot tilts against the board's lean, the body and
// spine turn to the riding side (the other side when riding backwards), the upper arms turn
// against the board's roll and the head turns when reversing.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class hoverBoardController;
class upperBodyRotationSystem;
namespace engine {
class Animator;
}

class hoverBoardAnimationSystem : public engine::Behaviour {
  public:
    float extraBodyRotation = -20;
    float extraSpineRotation = 30;
    float limitBodyRotationX = 30, limitBodyRotationZ = 30;
    float minSpineRotationX = 20, maxSpineRotationX = 330;
    float maxArmsRotation = 25;
    bool addMovementToBody = false;
    bool addExtraMovementToBody = false;
    bool addMovementToArms = false;
    bool addMovementToHead = false;
    float maxHeadRotationBackward = 0;
    float headRotationSpeed = 0;
    float minBackwardVelocityToHeadRotation = 0;
    Ref<Transform> headLookCenter, bodyLookCenter, bodyLookPivot;
    Ref<Rigidbody> mainRigidbody;
    Ref<hoverBoardController> mainHoverBoardController;
    Ref<Transform> hoverBoardTransform;
    Ref<Transform> playerGravityCenter;
    // ---- run-time state ----
    Vector3 currentNormal;
    float gravityCenterAngleX = 0, gravityCenterAngleZ = 0, angleZ = 0;
    float currentExtraBodyRotation = 0, currentExtraSpineRotation = 0;
    float headLookCenterCurrentRotation = 0;
    bool driving = false;
    Ref<engine::Animator> animator;
    Ref<Transform> rightArm, leftArm;
    // The rider's upper-body aim, handed to `bodyLookCenter` while riding.
    Ref<upperBodyRotationSystem> mainUpperBodyRotationSystem;
    bool firstPersonActive = false, animationActive = false;

    void start() override;
    void update() override;
    void lateUpdate() override;
    void changeVehicleState(bool state);

  private:
    bool poseApplies() const { return driving && !firstPersonActive && animationActive; }
};

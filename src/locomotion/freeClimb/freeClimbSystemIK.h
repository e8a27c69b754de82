// Hands and feet on the climbed surface: while the climbing character holds still, each limb's
// ray from behind it finds the surface and the animator's IK puts the limb there, fading in and
// out; while it moves, the animation alone places the limbs.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/humanBodyBones.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/raycastHit.h"
#include "src/character/body/OnAnimatorIKComponent.h"
#include "src/prelude.h"

class freeClimbSystem;

class freeClimbSystemIK : public OnAnimatorIKComponent {
  public:
    struct bodyPartIKInfo {
        std::string Name;
        engine::AvatarIKGoal IKGoal = engine::AvatarIKGoal::LeftHand;
        engine::HumanBodyBones mainBone = engine::HumanBodyBones::LeftHand;
        Ref<engine::Transform> IKGoalTransform;
        float IKWeight = 0;
        float targetWeight = 0;
        Vector3 newBodyPartPosition;
        float bodyPartOffset = 0.1f;
    };

    bool climbSystemIKActive = false;
    LayerMask layerMask;
    float IKWeightEnabledSpeed = 10;
    float IKWeightDisabledSpeed = 2;
    float raycastDistance = 1.3f;
    std::vector<bodyPartIKInfo> bodyPartIKInfoList;
    float minIKValue = 0.001f;
    Ref<freeClimbSystem> mainFreeClimbSystem;
    Ref<engine::Animator> mainAnimator;
    Ref<engine::Transform> playerTransform;
    int bodyPartIKInfoListCount = 0;

    // Working state.
    engine::RaycastHit hit;
    bool checkRaycast = false;
    Vector3 currentTransformForward;
    float currentAdjustmentSpeed = 0;

    void updateOnAnimatorIKState() override;
    void setActiveState(bool state) override;
};

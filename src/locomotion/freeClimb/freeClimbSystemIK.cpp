/*
 * Eases each limb's IK weight toward 1 while its surface ray hits and toward 0 otherwise, then
 * passes position and weight to the animator. setActiveState(true) must come first: it takes the
 * limb count that bounds the update loop, fills in missing bone transforms and restarts the
 * weights at 0. The update itself does its work only while the owner's climbActive is set.
 */
#include "src/locomotion/freeClimb/freeClimbSystemIK.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "src/locomotion/freeClimb/freeClimbSystem.h"

void freeClimbSystemIK::setActiveState(bool state) {
    climbSystemIKActive = state;
    if (!state) return;
    bodyPartIKInfoListCount = static_cast<int>(bodyPartIKInfoList.size());
    engine::Animator* animator = mainAnimator.get();
    for (bodyPartIKInfo& limb : bodyPartIKInfoList) {
        // An assigned goal transform is kept; only an empty one is looked up from the bone.
        if (!limb.IKGoalTransform && animator)
            limb.IKGoalTransform = animator->getBoneTransform(limb.mainBone);
        limb.IKWeight = limb.targetWeight = 0;
        limb.newBodyPartPosition = Vector3::zero();
    }
}

void freeClimbSystemIK::updateOnAnimatorIKState() {
    freeClimbSystem* owner = mainFreeClimbSystem.get();
    engine::Transform* body = playerTransform ? playerTransform.get() : &transform();
    if (!updateIKEnabled || !owner || !owner->climbActive) return;
    currentTransformForward = body->forward();
    const bool moving = owner->moving;
    const float dt = engine::Time::fixedDeltaTime();
    engine::Animator* animator = mainAnimator.get();
    const int count =
        std::min(bodyPartIKInfoListCount, static_cast<int>(bodyPartIKInfoList.size()));
    for (int i = 0; i < count; i++) {
        bodyPartIKInfo& limb = bodyPartIKInfoList[static_cast<size_t>(i)];
        limb.targetWeight = 0;
        currentAdjustmentSpeed = IKWeightDisabledSpeed;
        engine::Transform* goal = limb.IKGoalTransform.get();
        checkRaycast = !moving && goal;
        // From a metre behind the limb toward the surface.
        if (checkRaycast &&
            engine::Physics::raycast(goal->position() - currentTransformForward,
                                     currentTransformForward, hit, raycastDistance, layerMask)) {
            // A miss leaves the previous position in place, so the limb fades out at its last
            // contact.
            limb.newBodyPartPosition = hit.point - currentTransformForward * limb.bodyPartOffset;
            limb.targetWeight = 1;
            currentAdjustmentSpeed = IKWeightEnabledSpeed;
        }
        // With dt 0.02, speed 10 moves the weight a fifth of the way each call (0, 0.2, 0.36),
        // while speed 2 moves it only 0.04 of the way back.
        limb.IKWeight = Mathf::clamp01(Mathf::lerp(limb.IKWeight, limb.targetWeight,
                                                   Mathf::clamp01(dt * currentAdjustmentSpeed)));
        if (limb.IKWeight >= minIKValue && animator) {
            animator->setIKPosition(limb.IKGoal, limb.newBodyPartPosition);
            animator->setIKPositionWeight(limb.IKGoal, limb.IKWeight);
        }
    }
}

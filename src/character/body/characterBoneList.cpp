/*
 * Looks up a fixed table of bones on the animator and collects the transforms it finds, so the
 * returned list holds no nulls.
 */
#include "src/character/body/characterBoneList.h"

#include "engine/animation/animator.h"

namespace character_bones {

std::vector<Transform*> humanoidBones(const engine::Animator& animator) {
    using B = engine::HumanBodyBones;
    static const B order[] = {B::Head,         B::Neck,          B::Chest,        B::Spine,
                              B::Hips,         B::RightShoulder, B::LeftShoulder, B::RightLowerArm,
                              B::LeftLowerArm, B::RightUpperArm, B::LeftUpperArm, B::RightHand,
                              B::LeftHand,     B::RightLowerLeg, B::LeftLowerLeg, B::RightUpperLeg,
                              B::LeftUpperLeg, B::RightFoot,     B::LeftFoot,     B::RightToes,
                              B::LeftToes};
    std::vector<Transform*> bones;
    // A missing bone moves later entries up: without a Neck, index 1 holds the Chest, so a
    // position does not identify a bone.
    for (B bone : order)
        if (Transform* t = animator.getBoneTransform(bone)) bones.push_back(t);
    return bones;
}

}  // namespace character_bones

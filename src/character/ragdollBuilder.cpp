/*
 * Looks up eleven humanoid bones through the animator, stores each in its own field and in one
 * ordered list, and passes this builder to the ragdoll activator. The lookup itself does not
 * report a missing bone; callers learn of one through checkAllBonesFound, which reads the fields
 * and not the list.
 */
#include "src/character/ragdollBuilder.h"

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/transform.h"
#include "src/character/ragdollActivator.h"

void ragdollBuilder::getCharacterBones() {
    engine::Animator* anim = animator.get();
    if (!anim) {
        // Leaves before any field changes, so bones from an earlier lookup stay and
        // checkAllBonesFound can still return true.
        engine::Debug::log("WARNING: animator not assigned for the ragdoll builder\n", this);
        return;
    }
    bonesTransforms.clear();
    using engine::HumanBodyBones;
    pelvis = anim->getBoneTransform(HumanBodyBones::Hips);
    leftHips = anim->getBoneTransform(HumanBodyBones::LeftUpperLeg);
    leftKnee = anim->getBoneTransform(HumanBodyBones::LeftLowerLeg);
    rightHips = anim->getBoneTransform(HumanBodyBones::RightUpperLeg);
    rightKnee = anim->getBoneTransform(HumanBodyBones::RightLowerLeg);
    leftArm = anim->getBoneTransform(HumanBodyBones::LeftUpperArm);
    leftElbow = anim->getBoneTransform(HumanBodyBones::LeftLowerArm);
    rightArm = anim->getBoneTransform(HumanBodyBones::RightUpperArm);
    rightElbow = anim->getBoneTransform(HumanBodyBones::RightLowerArm);
    middleSpine = anim->getBoneTransform(HumanBodyBones::Chest);
    head = anim->getBoneTransform(HumanBodyBones::Head);
    addBonesTransforms();
}

void ragdollBuilder::addBonesTransforms() {
    // Replaces the whole list, so run it again after changing a bone field. A missing bone stays
    // as a null entry, keeping positions fixed: pelvis at 0, head at 10.
    bonesTransforms = {pelvis,    leftHips, leftKnee,   rightHips,   rightKnee, leftArm,
                       leftElbow, rightArm, rightElbow, middleSpine, head};
}

bool ragdollBuilder::checkAllBonesFound() const {
    for (const Transform* bone : {pelvis.get(), leftHips.get(), leftKnee.get(), rightHips.get(),
                                  rightKnee.get(), leftArm.get(), leftElbow.get(), rightArm.get(),
                                  rightElbow.get(), middleSpine.get(), head.get()})
        if (!bone) return false;
    return true;
}

void ragdollBuilder::updateRagdollActivatorParts() {
    ragdollActivator* ragdoll = mainRagdollActivator.get();
    // Without an activator, nothing is updated or logged.
    if (!ragdoll) return;
    ragdoll->mainRagdollBuilder = this;
    ragdoll->setBodyColliderList();
    ragdoll->setBodyRigidbodyList();
    ragdoll->setBodyParts();
    engine::Debug::log("Ragdoll Activator components assigned and updated", this);
}

/*
 * Maps human bones to transform names, one slot per bone indexed by the enum value, where an empty
 * name means unmapped.
 */
#include "engine/animation/avatar.h"

namespace engine {

namespace {
// boneName returns a reference, so its fallback must outlive the call.
const std::string kEmpty;
}

void Avatar::setBoneName(HumanBodyBones bone, std::string transformName) {
    const int i = static_cast<int>(bone);
    if (i < 0 || i >= static_cast<int>(names_.size())) return;
    names_[static_cast<size_t>(i)] = std::move(transformName);
}

// Counts matching names, not distinct bones: a later match for the same bone replaces the earlier
// name but still adds one.
int Avatar::mapBonesByStandardNames(const std::vector<std::string>& transformNames) {
    int mapped = 0;
    for (const std::string& name : transformNames)
        if (const auto bone = HumanBodyBoneNames::fromName(name);
            bone && *bone != HumanBodyBones::LastBone) {
            setBoneName(*bone, name);
            ++mapped;
        }
    return mapped;
}

const std::string& Avatar::boneName(HumanBodyBones bone) const {
    const int i = static_cast<int>(bone);
    if (i < 0 || i >= static_cast<int>(names_.size())) return kEmpty;
    return names_[static_cast<size_t>(i)];
}

// Only these fifteen bones are required; others may stay unmapped.
bool Avatar::isHuman() const {
    using B = HumanBodyBones;
    for (B b : {B::Hips, B::Spine, B::Head, B::LeftUpperLeg, B::LeftLowerLeg, B::LeftFoot,
                B::RightUpperLeg, B::RightLowerLeg, B::RightFoot, B::LeftUpperArm, B::LeftLowerArm,
                B::LeftHand, B::RightUpperArm, B::RightLowerArm, B::RightHand})
        if (boneName(b).empty()) return false;
    return true;
}

}  // namespace engine

/*
 * Converts between humanoid bone values and their names through one constant table. The bone's
 * number is the table index, so both directions depend on the table and the enum keeping the same
 * order.
 */
#include "engine/animation/humanBodyBones.h"

#include <array>

namespace engine {

namespace {

// Entry i must name the enumerator with value i: Spine is 7, so "Spine" is the eighth string. A
// new bone needs its string at the matching place, since a missing one would leave an empty entry
// at the end.
constexpr std::array<std::string_view, static_cast<int>(HumanBodyBones::LastBone)> kNames = {
    "Hips",
    "LeftUpperLeg",
    "RightUpperLeg",
    "LeftLowerLeg",
    "RightLowerLeg",
    "LeftFoot",
    "RightFoot",
    "Spine",
    "Chest",
    "Neck",
    "Head",
    "LeftShoulder",
    "RightShoulder",
    "LeftUpperArm",
    "RightUpperArm",
    "LeftLowerArm",
    "RightLowerArm",
    "LeftHand",
    "RightHand",
    "LeftToes",
    "RightToes",
    "LeftEye",
    "RightEye",
    "Jaw",
    "LeftThumbProximal",
    "LeftThumbIntermediate",
    "LeftThumbDistal",
    "LeftIndexProximal",
    "LeftIndexIntermediate",
    "LeftIndexDistal",
    "LeftMiddleProximal",
    "LeftMiddleIntermediate",
    "LeftMiddleDistal",
    "LeftRingProximal",
    "LeftRingIntermediate",
    "LeftRingDistal",
    "LeftLittleProximal",
    "LeftLittleIntermediate",
    "LeftLittleDistal",
    "RightThumbProximal",
    "RightThumbIntermediate",
    "RightThumbDistal",
    "RightIndexProximal",
    "RightIndexIntermediate",
    "RightIndexDistal",
    "RightMiddleProximal",
    "RightMiddleIntermediate",
    "RightMiddleDistal",
    "RightRingProximal",
    "RightRingIntermediate",
    "RightRingDistal",
    "RightLittleProximal",
    "RightLittleIntermediate",
    "RightLittleDistal",
    "UpperChest"};

}  // namespace

std::string_view HumanBodyBoneNames::name(HumanBodyBones bone) {
    const int i = static_cast<int>(bone);
    // LastBone equals the table size, so it is rejected here along with negative values.
    if (i < 0 || i >= static_cast<int>(kNames.size())) return {};
    return kNames[static_cast<size_t>(i)];
}

std::optional<HumanBodyBones> HumanBodyBoneNames::fromName(std::string_view name) {
    // The match is exact and case-sensitive: "hips" finds nothing.
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<HumanBodyBones>(i);
    return std::nullopt;
}

}  // namespace engine

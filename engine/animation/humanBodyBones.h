// The standard humanoid bones, IK goals and hints, and body targets for target matching.
// The numbering of HumanBodyBones is fixed: game code and saved data use the indices.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class HumanBodyBones {
    Hips = 0,
    LeftUpperLeg,
    RightUpperLeg,
    LeftLowerLeg,
    RightLowerLeg,
    LeftFoot,
    RightFoot,
    Spine,
    Chest,
    Neck,
    Head,
    LeftShoulder,
    RightShoulder,
    LeftUpperArm,
    RightUpperArm,
    LeftLowerArm,
    RightLowerArm,
    LeftHand,
    RightHand,
    LeftToes,
    RightToes,
    LeftEye,
    RightEye,
    Jaw,
    LeftThumbProximal,
    LeftThumbIntermediate,
    LeftThumbDistal,
    LeftIndexProximal,
    LeftIndexIntermediate,
    LeftIndexDistal,
    LeftMiddleProximal,
    LeftMiddleIntermediate,
    LeftMiddleDistal,
    LeftRingProximal,
    LeftRingIntermediate,
    LeftRingDistal,
    LeftLittleProximal,
    LeftLittleIntermediate,
    LeftLittleDistal,
    RightThumbProximal,
    RightThumbIntermediate,
    RightThumbDistal,
    RightIndexProximal,
    RightIndexIntermediate,
    RightIndexDistal,
    RightMiddleProximal,
    RightMiddleIntermediate,
    RightMiddleDistal,
    RightRingProximal,
    RightRingIntermediate,
    RightRingDistal,
    RightLittleProximal,
    RightLittleIntermediate,
    RightLittleDistal,
    UpperChest,
    LastBone
};

enum class AvatarIKGoal { LeftFoot = 0, RightFoot, LeftHand, RightHand };
enum class AvatarIKHint { LeftKnee = 0, RightKnee, LeftElbow, RightElbow };
enum class AvatarTarget { Root = 0, Body, LeftFoot, RightFoot, LeftHand, RightHand };

class HumanBodyBoneNames {
  public:
    // "Hips", "LeftUpperLeg", ... (the enumerator's name); "" for LastBone or out of range.
    static std::string_view name(HumanBodyBones bone);
    static std::optional<HumanBodyBones> fromName(std::string_view name);
};

}  // namespace engine

// Named mount points on a character's body: each names a humanoid bone (with an alternative, or
// a custom transform) and the object points that hang on it. Other systems ask for a mount point
// by name to attach cameras, weapons, pieces of clothing or grabbed objects to the body.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/humanBodyBones.h"
#include "engine/core/behaviour.h"
#include "src/prelude.h"

class bodyMountPointsSystem : public engine::Behaviour {
  public:
    // An object placed on a mount point, with its local offsets under the bone.
    struct objectPointInfo {
        Ref<Transform> objectTransform;
        bool usePositionOffset = false;
        Vector3 positionOffset;
        bool useEulerOffset = false;
        Vector3 eulerOffset;
        // Keep the local pose it had under its previous parent.
        bool setPreviousLocalValues = false;
    };
    struct bodyMountPointInfo {
        std::string Name;
        engine::HumanBodyBones boneToAttach = engine::HumanBodyBones::Hips;
        engine::HumanBodyBones alternativeBoneToAttach = engine::HumanBodyBones::Hips;
        bool useCustomBoneTransform = false;
        Ref<Transform> customBoneTransform;
        // The first object point's transform is the mount point's own.
        std::vector<objectPointInfo> objectPointInfoList;
    };

    bool useBoneTransformToLocateBone = true;
    std::vector<bodyMountPointInfo> bodyMountPointInfoList;
    Ref<engine::Animator> mainAnimator;

    // The transform of the first object point of the first mount point with that exact name.
    virtual Transform* getMountPointTransformByName(const std::string& mountPointName);
    // The custom bone, else the animator's bone, else its alternative, of the first mount point
    // with that exact name.
    virtual Transform* getHumanBoneMountPointTransformByName(const std::string& mountPointName);
    // Parents every object point to its bone, keeping its world pose, then applies its offsets.
    void setCharacterBodyMountPointsInfoList();
    void setNewAnimator(engine::Animator* newAnimator);

  private:
    const bodyMountPointInfo* find(const std::string& name) const;
};

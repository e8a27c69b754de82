// On a character model that is not humanoid (an animal, a creature): the named points where it
// carries objects (in its mouth, on its back), the pose each carried object takes there, a scale
// multiplier for carried objects and whether such a character may grab at all.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class grabObjectGenericModeMountPointSystem : public engine::Behaviour {
  public:
    // The pose a carried object of this name takes on the mount point.
    struct referencePositionInfo {
        std::string Name;
        Ref<Transform> referencePosition;
    };
    struct objectPointInfo {
        std::string Name;
        Ref<Transform> objectTransform;
        bool usePointAsDefault = false;
        std::vector<referencePositionInfo> referencePositionInfoList;
    };

    bool grabObjectsEnabled = true;
    bool useCustomGrabbedObjectScaleMultiplier = false;
    float customGrabbedObjectScaleMultiplier = 0;
    std::vector<objectPointInfo> objectPointInfoList;

    // The first mount point of that exact name, or none.
    Transform* getMountPointByName(const std::string& mountPointName) const;
    // The first mount point marked as default, or none.
    Transform* getDefaultMountPoint() const;
    // On the first mount point of that name, the first reference of the object's name, or none.
    Transform* getReferencePositionByName(const std::string& mountPointName,
                                          const std::string& referencePositionName) const;
    bool isGrabObjectsEnabled() const { return grabObjectsEnabled; }
    bool isUseCustomGrabbedObjectScaleMultiplierActive() const {
        return useCustomGrabbedObjectScaleMultiplier;
    }
    float getCustomGrabbedObjectScaleMultiplier() const {
        return customGrabbedObjectScaleMultiplier;
    }
};

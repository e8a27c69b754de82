/*
 * Answers each lookup by scanning the mount point list in order without changing it, so list order
 * decides between duplicates.
 */
#include "src/combat/grab/grabObjectGenericModeMountPointSystem.h"

#include "engine/core/transform.h"

Transform* grabObjectGenericModeMountPointSystem::getMountPointByName(
    const std::string& mountPointName) const {
    for (const objectPointInfo& point : objectPointInfoList)
        if (point.Name == mountPointName) return point.objectTransform.get();
    return nullptr;
}

Transform* grabObjectGenericModeMountPointSystem::getDefaultMountPoint() const {
    // A marked point whose transform is unset still ends the search with null; later defaults are
    // not tried.
    for (const objectPointInfo& point : objectPointInfoList)
        if (point.usePointAsDefault) return point.objectTransform.get();
    return nullptr;
}

Transform* grabObjectGenericModeMountPointSystem::getReferencePositionByName(
    const std::string& mountPointName, const std::string& referencePositionName) const {
    for (const objectPointInfo& point : objectPointInfoList) {
        if (point.Name != mountPointName) continue;
        for (const referencePositionInfo& reference : point.referencePositionInfoList)
            if (reference.Name == referencePositionName) return reference.referencePosition.get();
        // With two points named "mouth", a reference listed only under the second is never found.
        return nullptr;
    }
    return nullptr;
}

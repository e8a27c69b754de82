/*
 * Finds mount points by name and hangs their listed objects on the character's bones. Both lookups
 * share one search and give null for an unknown name. Bones come from mainAnimator, so it must be
 * set before the attach pass runs; setting another animator moves nothing until that pass is run
 * again.
 */
#include "src/character/body/bodyMountPointsSystem.h"

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"

// The result points into bodyMountPointInfoList itself, so it must not be kept once that list is
// resized or replaced.
const bodyMountPointsSystem::bodyMountPointInfo* bodyMountPointsSystem::find(
    const std::string& name) const {
    for (const bodyMountPointInfo& point : bodyMountPointInfoList)
        if (point.Name == name) return &point;
    return nullptr;
}

Transform* bodyMountPointsSystem::getMountPointTransformByName(const std::string& mountPointName) {
    const bodyMountPointInfo* point = find(mountPointName);
    if (!point || point->objectPointInfoList.empty()) return nullptr;
    return point->objectPointInfoList.front().objectTransform.get();
}

Transform* bodyMountPointsSystem::getHumanBoneMountPointTransformByName(
    const std::string& mountPointName) {
    const bodyMountPointInfo* point = find(mountPointName);
    if (!point) return nullptr;
    // A custom bone that is switched on but not set falls through to the animator's bones.
    if (point->useCustomBoneTransform)
        if (Transform* custom = point->customBoneTransform.get()) return custom;
    engine::Animator* animator = mainAnimator.get();
    if (!animator) return nullptr;
    if (Transform* bone = animator->getBoneTransform(point->boneToAttach)) return bone;
    return animator->getBoneTransform(point->alternativeBoneToAttach);
}

void bodyMountPointsSystem::setCharacterBodyMountPointsInfoList() {
    engine::Animator* animator = mainAnimator.get();
    if (!animator) {
        engine::Debug::logWarning("WARNING: the body mount points of " + sceneObject().name() +
                                  " have no animator; nothing was attached");
        return;
    }
    for (const bodyMountPointInfo& point : bodyMountPointInfoList) {
        Transform* bone = animator->getBoneTransform(point.boneToAttach);
        if (!bone) bone = animator->getBoneTransform(point.alternativeBoneToAttach);
        // The last choices are the hips, then the animator's own transform, so a rig without the
        // named bones still gets its objects attached.
        if (!bone) bone = animator->getBoneTransform(engine::HumanBodyBones::Hips);
        if (!bone) {
            bone = &animator->transform();
            engine::Debug::log("WARNING: No bone found on character body elements list for " +
                               point.Name +
                               " setting that character element inside the character "
                               "model " +
                               bone->name());
        }
        for (const objectPointInfo& info : point.objectPointInfoList) {
            Transform* object = info.objectTransform.get();
            if (!object) continue;
            // Read before setParent, because local values are relative to the parent and change
            // with it.
            const Vector3 localPosition = object->localPosition();
            const Vector3 localEuler = object->localEulerAngles();
            object->setParent(bone);
            if (info.setPreviousLocalValues) {
                object->setLocalPosition(localPosition);
                object->setLocalEulerAngles(localEuler);
            }
            // Offsets come last and replace the restored pose: a kept position of (0, 0.1, 0) with
            // an offset of (0, 0, 0.2) ends at (0, 0, 0.2).
            if (info.usePositionOffset) object->setLocalPosition(info.positionOffset);
            if (info.useEulerOffset) object->setLocalEulerAngles(info.eulerOffset);
        }
    }
}

void bodyMountPointsSystem::setNewAnimator(engine::Animator* newAnimator) {
    mainAnimator = newAnimator;
}

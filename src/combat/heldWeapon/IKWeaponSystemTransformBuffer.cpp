// The held weapon's copy and paste of one transform's local pose, through the weapons manager's
// pose store: a set-up aid for moving a tuned position from one place to another.
#include <cstdio>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/heldWeapon/objectTransformData.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

namespace {

// A vector written with 7 decimals per component; a zero reads "0.0000000" whatever its sign.
std::string fixed7(Vector3 v) {
    char buffer[128];
    std::snprintf(buffer, sizeof(buffer), "(%.7f, %.7f, %.7f)", v.x + 0.0f, v.y + 0.0f, v.z + 0.0f);
    return buffer;
}

}  // namespace

void IKWeaponSystem::copyTransformValuesToBuffer(Transform* transformToCopy) {
    playerWeaponsManager* manager = weaponsManager.get();
    objectTransformData* store = manager ? manager->getMainObjectTransformData() : nullptr;
    if (!store || !transformToCopy) return;
    objectTransformInfo pose;
    pose.objectPosition = transformToCopy->localPosition();
    pose.objectRotation = transformToCopy->localRotation();
    store->objectTransformInfoList.assign(1, pose);
    engine::Debug::log("Copied transform values of " + transformToCopy->sceneObject().name() +
                       ": " + fixed7(pose.objectPosition) + "_" +
                       fixed7(transformToCopy->localEulerAngles()));
}

void IKWeaponSystem::pasteTransformValuesToBuffer(Transform* transformToPaste) {
    playerWeaponsManager* manager = weaponsManager.get();
    objectTransformData* store = manager ? manager->getMainObjectTransformData() : nullptr;
    if (!store || !transformToPaste) return;
    if (store->objectTransformInfoList.empty()) {
        engine::Debug::log(
            "WARNING: there is no previous transform info saved, make sure to press the copy "
            "button before the paste button");
        return;
    }
    const objectTransformInfo& pose = store->objectTransformInfoList.front();
    transformToPaste->setLocalPosition(pose.objectPosition);
    transformToPaste->setLocalRotation(pose.objectRotation);
    engine::Debug::log("Pasted transform values to " + transformToPaste->sceneObject().name() +
                       ": " + fixed7(pose.objectPosition) + "_" +
                       fixed7(pose.objectRotation.eulerAngles()));
}

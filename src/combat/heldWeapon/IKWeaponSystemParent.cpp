// The weapon's container in and out of the character's body: in use it hangs from the weapons
// manager's weapons parent, holstered from the manager's holder for weapon parts, while the
// weapon itself stays in its holster at the keep pose. Where the container is the weapon itself
// (no separate weapon transform), only the weapon's own placement applies: moving the container
// would carry the holstered weapon off the body.
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

namespace {

void placeAt(Transform& t, Transform* parent, Vector3 position, Quaternion rotation) {
    if (t.parent() != parent) t.setParent(parent, false);
    t.setLocalPosition(position);
    t.setLocalRotation(rotation);
}

}  // namespace

void IKWeaponSystem::setWeaponParent(bool state) {
    if (!parentWeaponOutsidePlayerBodyWhenNotActive) return;
    const playerWeaponsManager* manager = weaponsManager.get();
    if (manager && manager->ignoreParentWeaponOutsidePlayerBodyWhenNotActive) return;
    stopSetWeaponParent();
    // A weapon object switched off runs no task (it is placed when it is next used).
    if (!sceneObject().activeInHierarchy()) return;
    setWeaponParentCoroutine = startTask(setWeaponParentTask(state));
}

namespace {

// A parent the moving weapon can take: set, and not the weapon itself or inside it.
Transform* usableParent(Transform* candidate, Transform& weapon) {
    return candidate && !candidate->isChildOf(weapon) ? candidate : nullptr;
}

}  // namespace

Transform* IKWeaponSystem::getDrawnParent() {
    Transform& weapon = weaponTransformRef();
    if (playerWeaponSystem* firearm = weaponSystemManager.get())
        if (Transform* parent = usableParent(firearm->getWeaponParent(), weapon)) return parent;
    return usableParent(drawnParent.get(), weapon);
}

Transform* IKWeaponSystem::getHolsterParent() {
    Transform& weapon = weaponTransformRef();
    if (playerWeaponSystem* firearm = weaponSystemManager.get())
        if (Transform* parent = usableParent(firearm->getWeaponsParent(), weapon)) return parent;
    return usableParent(holsterParent.get(), weapon);
}

void IKWeaponSystem::stopSetWeaponParent() {
    stopTask(setWeaponParentCoroutine);
}

engine::Task IKWeaponSystem::setWeaponParentTask(bool state) {
    playerWeaponsManager* manager = weaponsManager.get();
    const bool firstPerson = manager && manager->isFirstPersonActive();
    Transform* newParent = nullptr;
    if (manager) {
        newParent = state ? manager->getWeaponsParent() : manager->getTemporalParentForWeapons();
        if (!newParent)
            if (SceneObject* managers = manager->getPlayerManagersParentGameObject())
                newParent = &managers->transform();
    }
    // The keep pose of the side in a pair, else of the view's record.
    Transform* keep = nullptr;
    if (const dualWeaponInfo* hand = currentDualWeaponInfo()) keep = hand->keepPosition.get();
    if (!keep)
        keep = (firstPerson ? firstPersonWeaponInfo : thirdPersonWeaponInfo).keepPosition.get();
    Transform& container = transform();
    Transform& weapon = weaponTransformRef();
    const bool separateWeapon = &weapon != &container;
    if (separateWeapon && newParent && (firstPerson || state))
        placeAt(container, newParent, Vector3::zero(), Quaternion::identity());
    if (weaponEnabled) {
        Transform* holster = getHolsterParent();
        Transform* weaponParent = firstPerson ? (separateWeapon ? &container : nullptr) : holster;
        // A weapon already in the hands is not pulled back to its holster by a new draw.
        if (weaponParent && keep && !(state && carryingWeapon))
            placeAt(weapon, weaponParent, keep->localPosition(), keep->localRotation());
    } else if (separateWeapon && newParent) {
        placeAt(weapon, newParent, Vector3::zero(), Quaternion::identity());
    }
    if (firstPerson) {
        co_await engine::nextFrame();
        co_return;
    }
    // The container leaves the body only once both hands have let go of the weapon.
    for (;;) {
        int released = 0, hands = 0;
        for (const IKWeaponsPosition& hand : thirdPersonWeaponInfo.handsInfo) {
            if (hand.limb != 2 && hand.limb != 3) continue;
            ++hands;
            if (hand.HandIKWeight == 0) ++released;
        }
        if (released == hands) break;
        co_await engine::nextFrame();
    }
    if (!state && separateWeapon && newParent)
        placeAt(container, newParent, Vector3::zero(), Quaternion::identity());
    co_await engine::nextFrame();
}

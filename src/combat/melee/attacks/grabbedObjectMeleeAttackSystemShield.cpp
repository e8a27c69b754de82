// The melee attack runner's shield: equipped and removed by the weapons manager, made active
// (in hand, blocking with its own values) or inactive (on the back, or hidden), moved between
// the hand and the back, and the shield value handed to the controller's animator.
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/character/controller/playerController.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"

using engine::Debug;

void grabbedObjectMeleeAttackSystem::setShieldInfo(
    const std::string& newShieldName, SceneObject* newShieldGameObject,
    Transform* newShieldHandMountPointTransformReference,
    Transform* newShieldBackMountPointTransformReference, bool shieldCarriedOnRightArm,
    bool state) {
    currentShieldName = newShieldName;
    currentShieldGameObject = newShieldGameObject;
    currentShieldHandMountPointTransformReference = newShieldHandMountPointTransformReference;
    currentShieldBackMountPointTransformReference = newShieldBackMountPointTransformReference;
    useRightHandMountPointForShieldActive = shieldCarriedOnRightArm;
    carryingShield = state;
    if (blockActive) disableShieldBlockActive();
    if (state || !carryingObject || !shieldCanBeUsedWithoutMeleeWeapon) return;
    const grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();
    if (!profile || !profile->isEmptyWeaponToUseOnlyShield) return;
    // The invisible weapon armed only to hold the shield goes with the shield: the manager
    // puts its current weapon away.
    if (meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get())
        manager->disableCurrentMeleeWeapon(profile->Name);
    Debug::log("removing empty weapon used only when carrying just the shield", this);
}

void grabbedObjectMeleeAttackSystem::setShieldProtectionValues(
    float blockDamageProtectionAmount, float reducedBlockDamageProtectionAmount,
    bool useMaxBlockRangeAngleValue, float maxBlockRangeAngleAmount) {
    shieldBlockDamageProtectionAmount = blockDamageProtectionAmount;
    shieldReducedBlockDamageProtectionAmount = reducedBlockDamageProtectionAmount;
    shieldUseMaxBlockRangeAngle = useMaxBlockRangeAngleValue;
    shieldMaxBlockRangeAngle = maxBlockRangeAngleAmount;
}

void grabbedObjectMeleeAttackSystem::setShieldActiveState(bool state) {
    shieldActive = state;
    if (!carryingObject) {
        meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get();
        const bool managerCarries = manager && (manager->isCarryingWeaponInHand() ||
                                                manager->isCurrentMeleeWeaponSheathedOrCarried());
        // Only raising a shield arms the shield-only weapon: a shield put away or removed
        // leaves the hands empty.
        if (state && !managerCarries && shieldCanBeUsedWithoutMeleeWeapon) {
            if (showDebugPrint)
                Debug::log("not carrying melee weapon, using shield without weapon", this);
            bool shieldOnlyProfile = false;
            // Names first: drawing the weapon may change the profile list's owner state.
            std::vector<std::string> shieldOnlyWeapons;
            for (const grabbedWeaponInfo& profile : grabbedWeaponInfoList)
                if (profile.isEmptyWeaponToUseOnlyShield) shieldOnlyWeapons.push_back(profile.Name);
            for (const std::string& weaponName : shieldOnlyWeapons) {
                shieldOnlyProfile = true;
                if (!carryingObject)
                    eventToActivateMeleeModeWhenUsingShieldWithoutMeleeWeapon.invoke();
                if (manager) manager->checkMeleeWeaponToUse(weaponName, false);
            }
            updateShieldStateOnAnimator();
            if (shieldOnlyProfile) return;
        } else {
            shieldActive = false;
        }
    }
    if (const grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();
        profile && !profile->weaponCanUseShield)
        shieldActive = false;
    if (currentShieldGameObject) {
        setShieldMeshVisible(state);
        if (shieldActive) setShieldParentState(true);
    }
    updateShieldStateOnAnimator();
}

// Shown while in use; an unused shield stays shown unless the weapons manager hides this
// shield while it is not used.
void grabbedObjectMeleeAttackSystem::setShieldMeshVisible(bool state) {
    SceneObject* shield = currentShieldGameObject.get();
    if (!shield) return;
    const meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get();
    const bool hiddenWhenUnused =
        manager && manager->checkIfHideShieldMeshWhenNotUsedByName(currentShieldName);
    const bool visible = state || !hiddenWhenUnused;
    if (shield->activeSelf() != visible) shield->setActive(visible);
}

void grabbedObjectMeleeAttackSystem::setShieldActiveFieldValueDirectly(bool state) {
    shieldActive = state;
    updateShieldStateOnAnimator();
}

void grabbedObjectMeleeAttackSystem::setShieldParentState(bool state) {
    SceneObject* shield = currentShieldGameObject.get();
    if (!shield) return;
    Transform* parent =
        state ? (useRightHandMountPointForShieldActive ? shieldRightHandMountPoint.get()
                                                       : shieldLeftHandMountPoint.get())
              : shieldBackMountPoint.get();
    Transform* placement = state ? currentShieldHandMountPointTransformReference.get()
                                 : currentShieldBackMountPointTransformReference.get();
    shield->transform().setParent(parent, false);
    // Without a placement the shield sits on the mount point itself (it would otherwise keep
    // the offset it had where it was made, far away from the character).
    shield->transform().setLocalPosition(placement ? placement->localPosition() : Vector3());
    shield->transform().setLocalRotation(placement ? placement->localRotation()
                                                   : engine::Quaternion::identity());
}

void grabbedObjectMeleeAttackSystem::drawOrSheatheShield(bool state) {
    if (!carryingShield || !currentShieldGameObject) return;
    setShieldMeshVisible(state);
    if (shieldActive) setShieldParentState(state);
    if (blockActive) disableShieldBlockActive();
}

void grabbedObjectMeleeAttackSystem::disableShieldBlockActive() {
    if (showDebugPrint) Debug::log("check disable shield block state", this);
    setBlockActiveState(false);
}

std::string grabbedObjectMeleeAttackSystem::getEmptyWeaponToUseOnlyShield() const {
    for (const grabbedWeaponInfo& profile : grabbedWeaponInfoList)
        if (profile.isEmptyWeaponToUseOnlyShield) return profile.Name;
    return "";
}

void grabbedObjectMeleeAttackSystem::updateShieldStateOnAnimator() {
    playerController* controller = playerControllerManager.get();
    if (!controller) return;
    controller->setCurrentShieldActiveValue(shieldActive ? (blockActive ? 2 : 1) : 0);
}

// A firearm's secondary actions, its forward and backward actions, the callback lists after a
// reload, and the sound and mesh modifiers other parts apply to it.
#include "engine/audio/audioClip.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

// Fires the weapon's secondary, forward and backward events, and passes sound clips, mesh resets
// and melee shake settings to the objects that use them. The four secondary methods ask
// canUseSecondaryAction first, then check their own setting flag before invoking. First person
// passes that gate at once; otherwise the aiming-only flag demands aiming in third person, or full
// body awareness with its own permission. The held weapon and the weapons manager may be absent,
// so methods that use them test the pointer first.
bool playerWeaponSystem::canUseSecondaryAction() const {
    const weaponInfo& w = weaponSettings;
    if (carryingWeaponInFirstPerson) return true;
    return !w.useSecondaryActionsOnlyAimingThirdPerson || aimingInThirdPerson ||
           (fullBodyAwarenessActive && w.allowUseSecondaryActionOnFBA);
}

void playerWeaponSystem::activateSecondaryAction() {
    if (canUseSecondaryAction() && weaponSettings.useSecondaryAction)
        weaponSettings.secondaryAction.invoke();
}

void playerWeaponSystem::activateSecondaryActionOnDownPress() {
    if (canUseSecondaryAction() && weaponSettings.useSecondaryActionOnDownPress)
        weaponSettings.secondaryActionOnDownPress.invoke();
}

void playerWeaponSystem::activateSecondaryActionOnUpPress() {
    if (canUseSecondaryAction() && weaponSettings.useSecondaryActionOnUpPress)
        weaponSettings.secondaryActionOnUpPress.invoke();
}

void playerWeaponSystem::activateSecondaryActionOnUpHold() {
    if (canUseSecondaryAction() && weaponSettings.useSecondaryActionOnHoldPress)
        weaponSettings.secondaryActionOnHoldPress.invoke();
}

void playerWeaponSystem::activateForwardAcion() {
    if (weaponSettings.useForwardActionEvent) weaponSettings.forwardActionEvent.invoke();
    // Stands outside the event check, so the held weapon's movement time is refreshed even when
    // the forward event is switched off.
    if (IKWeaponSystem* held = IKWeaponManager.get()) held->setLastTimeMoved();
}

void playerWeaponSystem::activateBackwardAcion() {
    if (weaponSettings.useBackwardActionEvent) weaponSettings.backwardActionEvent.invoke();
    if (IKWeaponSystem* held = IKWeaponManager.get()) held->setLastTimeMoved();
}

void playerWeaponSystem::checkWeaponEventsAfterReload() {
    if (fullBodyAwarenessActive)
        checkWeaponDrawEvents();
    else
        checkWeaponAimEvents();
}

void playerWeaponSystem::resetWeaponMeshTransform() {
    SceneObject* mesh = weaponSettings.weaponMesh.get();
    if (!mesh) return;
    // Local values put the mesh at its parent's origin and axes, wherever the weapon is in the
    // world.
    mesh->transform().setLocalPosition(Vector3::zero());
    mesh->transform().setLocalRotation(Quaternion::identity());
}

void playerWeaponSystem::checkMeleeAttackShakeInfo() {
    IKWeaponSystem* held = IKWeaponManager.get();
    playerWeaponsManager* manager = weaponsManager.get();
    if (!held || !manager) return;
    // First person ends the choice: if its shake flag is off, the third-person shake is not tried
    // instead.
    if (carryingWeaponInFirstPerson) {
        if (held->firstPersonWeaponInfo.useMeleeAttackShakeInfo)
            manager->setHeadBobShotShakeState(held->firstPersonMeleeAttackShakeInfo);
    } else if (carryingWeaponInThirdPerson && held->thirdPersonWeaponInfo.useMeleeAttackShakeInfo) {
        manager->setHeadBobShotShakeState(held->thirdPersonMeleeAttackShakeInfo);
    }
}

Transform* playerWeaponSystem::getMainCameraTransform() const {
    return weaponsManager ? weaponsManager->getMainCameraTransform() : nullptr;
}

bool playerWeaponSystem::isWeaponOnRecoil() const {
    return IKWeaponManager && IKWeaponManager->isWeaponOnRecoil();
}

Transform* playerWeaponSystem::getWeaponParent() const {
    return originalParent.get();
}

void playerWeaponSystem::setWeaponShootSoundEffect(AudioClip* clip) {
    // The clip is kept in two places, the setting and the audio element, and both must change
    // together or they would name different sounds.
    weaponSettings.shootSoundEffect = clip;
    weaponSettings.shootAudioElement.clip = clip;
}

void playerWeaponSystem::setWeaponImpactSoundEffect(AudioClip* clip) {
    weaponSettings.impactSoundEffect = clip;
    weaponSettings.impactAudioElement.clip = clip;
}

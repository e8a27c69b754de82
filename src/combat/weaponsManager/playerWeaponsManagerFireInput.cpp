// Fire input for other components: the dual hold steps, the secondary, forward and backward
// actions, the cursor lock toggle, the upper-body shake of shots, the reload stamp and the
// task stop on death.
#include "engine/core/time.h"
#include "src/character/body/upperBodyRotationSystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

// Turns requests from input and other components into calls on the held firearms, the hold-fire
// tasks and the upper-body shake. The secondary-action entry points prefixed with input test the
// manager's input state first; their activate counterparts skip that test and go straight to the
// firearm, or to both of a pair. Starting a hold first stops the task held in the same handle, and
// death stops those handles together with other tasks. The reload stamp set here is read by a wait
// in this file and by the number-key check of the frame update.
bool playerWeaponsManager::playerCanAIm() const {
    if (const playerWeaponSystem* firearm = currentWeaponSystem.get();
        firearm && firearm->isWeaponReloading())
        return false;
    if (canAimOnAirThirdPerson || firstPersonActive || playerOnGround) return true;
    // Reached only in third person, off the ground, with aiming in the air not allowed: an aim
    // already under way still passes, a new one is refused.
    return aimingInThirdPerson;
}

bool playerWeaponsManager::weaponCanFire() const {
    // The right weapon answers for the whole pair; the left one is not asked.
    const IKWeaponSystem* weapon =
        usingDualWeapon ? currentRightIKWeapon.get() : currentIKWeapon.get();
    // Empty hands count as able to fire, so a caller that needs a weapon must test for one itself.
    return !weapon || weapon->weaponCanFire();
}

bool playerWeaponsManager::weaponCanAim() const {
    const IKWeaponSystem* weapon =
        usingDualWeapon ? currentRightIKWeapon.get() : currentIKWeapon.get();
    return !weapon || weapon->weaponCanAim();
}

void playerWeaponsManager::inputHoldShootRightWeapon() {
    // With the single-input setting the left input already drives the right weapon too, so this
    // input stays silent instead of driving it a second time.
    if (aimDualWeaponsWithRightShootInputEnabled || shootDualWeaponsWithSingleInputEnabled) return;
    holdShootRightOrLeftDualWeapon(true);
}

void playerWeaponsManager::inputHoldShootLeftWeapon() {
    holdShootRightOrLeftDualWeapon(false);
    if (shootDualWeaponsWithSingleInputEnabled) holdShootRightOrLeftDualWeapon(true);
}

namespace {

// The firearms an action goes to: both of a pair (the right first) or the current one.
template <typename F>
void forEachCurrentFirearm(playerWeaponsManager& m, F&& action) {
    if (m.usingDualWeapon) {
        // Both pointers are read before the first action runs, so an action must not destroy the
        // other firearm. A missing half is skipped and the remaining one still acts.
        for (playerWeaponSystem* firearm :
             {m.currentRightWeaponSystem.get(), m.currentLeftWeaponSystem.get()})
            if (firearm) action(*firearm);
        return;
    }
    if (playerWeaponSystem* firearm = m.currentWeaponSystem.get()) action(*firearm);
}

}  // namespace

void playerWeaponsManager::inputActivateSecondaryAction() {
    if (generalWeaponsInputActive && canUseCarriedWeaponsInput()) activateSecondaryAction();
}

void playerWeaponsManager::inputActivateSecondaryActionOnPressDown() {
    if (generalWeaponsInputActive && canUseCarriedWeaponsInput())
        activateSecondaryActionOnDownPress();
}

void playerWeaponsManager::inputActivateSecondaryActionOnPressUp() {
    if (generalWeaponsInputActive && canUseCarriedWeaponsInput())
        activateSecondaryActionOnUpPress();
}

void playerWeaponsManager::inputActivateSecondaryActionOnPressHold() {
    // The hold step ends in the firearms' UpHold call, which is separate from the release handled
    // by OnUpPress.
    if (generalWeaponsInputActive && canUseCarriedWeaponsInput()) activateSecondaryActionOnUpHold();
}

void playerWeaponsManager::activateSecondaryAction() {
    forEachCurrentFirearm(*this, [](playerWeaponSystem& f) { f.activateSecondaryAction(); });
}

void playerWeaponsManager::activateSecondaryActionOnDownPress() {
    forEachCurrentFirearm(*this,
                          [](playerWeaponSystem& f) { f.activateSecondaryActionOnDownPress(); });
}

void playerWeaponsManager::activateSecondaryActionOnUpPress() {
    forEachCurrentFirearm(*this,
                          [](playerWeaponSystem& f) { f.activateSecondaryActionOnUpPress(); });
}

void playerWeaponsManager::activateSecondaryActionOnUpHold() {
    forEachCurrentFirearm(*this,
                          [](playerWeaponSystem& f) { f.activateSecondaryActionOnUpHold(); });
}

void playerWeaponsManager::activateForwardAcion() {
    forEachCurrentFirearm(*this, [](playerWeaponSystem& f) { f.activateForwardAcion(); });
}

void playerWeaponsManager::activateBackwardAcion() {
    forEachCurrentFirearm(*this, [](playerWeaponSystem& f) { f.activateBackwardAcion(); });
}

void playerWeaponsManager::inputLockOrUnLockCursor() {
    // These conditions guard both directions of the toggle: a cursor that is already free is not
    // locked again here while one of them fails.
    if (!generalWeaponsInputActive || !canMove || !weaponsModeActive || !anyWeaponAvailable) return;
    // Each view has its own permission on the weapon, and a null weapon gives none.
    auto allows = [&](const IKWeaponSystem* w) {
        return w && (firstPersonActive ? w->canUnlockCursor : w->canUnlockCursorOnThirdPerson);
    };
    const bool drawn = carryingWeaponInFirstPerson || carryingWeaponInThirdPerson;
    if (!drawn) return;
    // For a pair, the permission of either weapon is enough.
    const bool allowed =
        usingDualWeapon ? allows(currentRightIKWeapon.get()) || allows(currentLeftIkWeapon.get())
                        : allows(currentIKWeapon.get());
    if (!allowed) return;
    if (!usingDualWeapon && !(currentIKWeapon && currentIKWeapon->currentWeapon)) return;
    // Without a controller there is no device or menu to respect, so the toggle goes on.
    if (const playerController* motor = playerControllerManager.get();
        motor && (motor->isUsingDevice() || motor->isUsingSubMenu()))
        return;
    if (editingWeaponAttachments) return;
    lockOrUnlockCursor(!cursorLocked);
}

void playerWeaponsManager::setHoldRightShootWeaponState(bool state) {
    // Stopped even when the state is true, so repeated presses never leave two right-hand tasks
    // firing side by side.
    stopUpdateHoldRightShootWeaponCoroutine();
    if (!state) return;
    holdRightShootActive = true;
    holdShootRightWeaponCoroutine = startTask(holdShootDualWeaponTask(true));
}

void playerWeaponsManager::setHoldLeftShootWeaponState(bool state) {
    stopUpdateHoldLeftShootWeaponCoroutine();
    if (!state) return;
    holdLeftShootActive = true;
    holdShootLeftWeaponCoroutine = startTask(holdShootDualWeaponTask(false));
}

void playerWeaponsManager::stopUpdateHoldRightShootWeaponCoroutine() {
    stopTask(holdShootRightWeaponCoroutine);
}

void playerWeaponsManager::stopUpdateHoldLeftShootWeaponCoroutine() {
    stopTask(holdShootLeftWeaponCoroutine);
}

bool playerWeaponsManager::stopShootingFireWeaponIfActiveWithoutChangingAimState() {
    // Raised only around the stop call, which runs while the flag is set. The flag ends up false
    // whatever it was before.
    ignoreDisableAimModeIfActive = true;
    const bool wasFiring = stopShootingFireWeaponIfActive();
    ignoreDisableAimModeIfActive = false;
    return wasFiring;
}

void playerWeaponsManager::stopFreeFireOnDrawWeaponWithAnimation() {
    if (!usingFreeFireMode) return;
    // The hold task goes first, so it cannot fire again after the reset below. The reset runs even
    // when no hold was active.
    if (holdShootWeaponCoroutine.running()) stopUpdateHoldShootWeaponCoroutine();
    resetWeaponFiringAndAimingIfPlayerDisabled();
}

void playerWeaponsManager::checkShakeUpperBodyRotationCoroutine(float extraAngleValue,
                                                                float speedValue) {
    if (ignoreUpperBodyRotationSystem || ignoreShakeUpperBodyEnabled) return;
    if (upperBodyRotationSystem* upper = upperBodyRotationManager.get())
        upper->checkShakeUpperBodyRotationCoroutine(extraAngleValue, speedValue);
}

void playerWeaponsManager::checkDualWeaponShakeUpperBodyRotationCoroutine(float extraAngleValue,
                                                                          float speedValue,
                                                                          bool isRightWeapon) {
    // The side alone decides the sign, whatever sign the caller passes: -5 gives 5 for the right
    // weapon and -5 for the left.
    const float angle = extraAngleValue < 0 ? -extraAngleValue : extraAngleValue;
    checkShakeUpperBodyRotationCoroutine(isRightWeapon ? angle : -angle, speedValue);
}

void playerWeaponsManager::setLastTimeReload() {
    lastTimeReload = engine::Time::time();
}

bool playerWeaponsManager::reloadingActionNotActive() {
    // Zero means that no reload is waiting to time out.
    if (lastTimeReload == 0) return true;
    // A reload stamped at 10 still blocks at 10.5; a call at 11 clears the stamp and returns true,
    // and later calls leave at the zero test until the next stamp.
    if (engine::Time::time() < lastTimeReload + 0.8f) return false;
    lastTimeReload = 0;
    return true;
}

// The held weapon's reload movement and its firearm's reload both end (a third-person reload
// runs in the firearm alone).
void playerWeaponsManager::cancelReloadIfActive() {
    IKWeaponSystem* weapon = currentIKWeapon.get();
    if (!weapon) return;
    weapon->cancelReloadIfActive();
    // Taken from the held weapon rather than from currentWeaponSystem, so both cancelled halves
    // belong to the same weapon.
    if (playerWeaponSystem* firearm = weapon->weaponSystemManager.get())
        firearm->cancelReloadIfActive();
}

void playerWeaponsManager::stopAllCoroutinesOnDeath() {
    // The list holds addresses so that stopTask works on the members themselves. A new task that
    // must not outlive the character has to be added here.
    for (engine::TaskHandle* task :
         {&showMessageCoroutine, &changeWeaponsCameraFovCoroutine, &disableWeaponsHUDCoroutine,
          &changeExtraRotation, &holdShootWeaponCoroutine, &holdShootRightWeaponCoroutine,
          &holdShootLeftWeaponCoroutine})
        stopTask(*task);
    // Cleared after the stops, when none of the three hold tasks is left running to act on them.
    holdShootActive = holdRightShootActive = holdLeftShootActive = false;
}

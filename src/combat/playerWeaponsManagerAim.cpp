// Aim input: aiming on and off in the current view.
#include "src/combat/IKWeaponSystem.h"
#include "src/combat/playerWeaponSystem.h"
#include "src/combat/playerWeaponsManager.h"

// Switches aiming on and off for the current weapon in the active view. The toggle input and the
// explicit start or stop input both end in setAimWeaponState, which updates the manager's flag,
// the IK weapon and the firearm together so they agree. Only the toggle is refused while the
// weapon is changing or moving.
void playerWeaponsManager::inputAimWeapon() {
    if (!generalWeaponsInputActive || !canUseCarriedWeaponsInput()) return;
    if (changingWeapon || keepingWeapon || currentWeaponIsMoving()) return;
    setAimWeaponState(!(isThirdPersonView ? aimingInThirdPerson : aimingInFirstPerson));
}

void playerWeaponsManager::inputStartOrStopAimWeapon(bool state) {
    if (!generalWeaponsInputActive || !canUseCarriedWeaponsInput()) return;
    if (state == (isThirdPersonView ? aimingInThirdPerson : aimingInFirstPerson)) return;
    // Starting to aim on purpose ends free-fire mode.
    if (state) disableFreeFireModeState();
    setAimWeaponState(state);
}

void playerWeaponsManager::setAimWeaponState(bool state) {
    IKWeaponSystem* weapon = currentIKWeapon.get();
    playerWeaponSystem* firearm = currentWeaponSystem.get();
    if (!weapon || !firearm) return;
    if (isThirdPersonView) {
        // Carrying is required only to start aiming; stopping is always let through.
        if (!carryingWeaponInThirdPerson && state) return;
        aimingInThirdPerson = state;
        weapon->aimOrDrawWeaponThirdPerson(state);
        firearm->setWeaponAimState(state, false);
    } else {
        if (!carryingWeaponInFirstPerson && state) return;
        if (state && !weapon->canAimInFirstPerson) return;
        aimingInFirstPerson = state;
        weapon->aiming = state;
        firearm->setWeaponAimState(false, state);
    }
    // While aimingWeaponFromShooting is set, free-fire mode survives the end of the aim.
    if (!state && usingFreeFireMode && !aimingWeaponFromShooting) disableFreeFireModeState();
}

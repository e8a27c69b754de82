/*
 * Answers questions about the carried fire weapon from plain flags and updates them on request.
 * Putting the weapon away clears the carrying and using flags together.
 */
#include "src/combat/playerWeaponsManager.h"

bool playerWeaponsManager::isUsingWeapons() {
    return usingWeapons;
}

bool playerWeaponsManager::isPlayerCarringWeapon() {
    return carryingWeapon;
}

// Returns true only when it ended firing, so a second call in a row gives false.
bool playerWeaponsManager::stopShootingFireWeaponIfActive() {
    if (!carryingWeapon || !shootingActive) return false;
    shootingActive = false;
    return true;
}

void playerWeaponsManager::enableOrDisableIKOnWeaponsDuringAction(bool state) {
    IKOnWeaponsDuringActionEnabled = state;
}

void playerWeaponsManager::enableOrDisableCurrentWeaponsMesh(bool state) {
    if (usingWeapons) currentWeaponsMeshActive = state;
}

void playerWeaponsManager::drawOrKeepWeaponInput() {
    // A drawn weapon is put away.
    if (!carryingWeapon) return;
    carryingWeapon = false;
    usingWeapons = false;
}

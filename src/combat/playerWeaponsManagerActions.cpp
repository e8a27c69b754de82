// What the weapons manager answers and does for a character action: whether a weapon fires,
// the last fire time, and telling the held weapons that an action runs.
#include "engine/core/time.h"
#include "src/character/playerController.h"
#include "src/combat/IKWeaponSystem.h"
#include "src/combat/playerWeaponsManager.h"

bool playerWeaponsManager::isCharacterShooting() const {
    if (usingDualWeapon) return shootingRightWeapon || shootingLeftWeapon;
    return shootingActive;
}

void playerWeaponsManager::setLastTimeFired() {
    lastTimeFired = engine::Time::time();
    if (playerController* controller = playerControllerManager.get())
        controller->setLastTimeFiring();
}

void playerWeaponsManager::setActionActiveState(bool state) {
    if (usingDualWeapon) {
        if (IKWeaponSystem* right = currentRightIKWeapon.get()) right->setActionActiveState(state);
        if (IKWeaponSystem* left = currentLeftIkWeapon.get()) left->setActionActiveState(state);
        return;
    }
    if (IKWeaponSystem* weapon = currentIKWeapon.get()) weapon->setActionActiveState(state);
}

// playerWeaponsManager: whether the weapons keep the character's hands busy.
#include "src/character/controller/playerController.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

// Answers whether the hands are free: true at once when no weapon is available, otherwise only
// while no weapon movement, reload, pause, change or holster is under way; a weapon that is drawn
// but idle does not count.
bool playerWeaponsManager::checkPlayerIsNotCarringWeapons() const {
    if (!anyWeaponAvailable) return true;
    const playerWeaponSystem* firearm = currentWeaponSystem.get();
    if (firearm && firearm->isReloadingWithAnimationActive()) return false;
    const bool reloading = firearm && firearm->isWeaponReloading();
    const playerController* controller = playerControllerManager.get();
    const bool paused = controller && controller->isGamePaused();
    return !(currentWeaponIsMoving() || reloading || paused || changingWeapon || keepingWeapon);
}

#include "src/combat/IKWeaponSystem.h"

#include "src/combat/playerWeaponsManager.h"

bool IKWeaponSystem::isPlayerCameraFirstPersonActive() {
    // A weapon that no character holds is in no view.
    return weaponsManager && weaponsManager->firstPersonActive;
}

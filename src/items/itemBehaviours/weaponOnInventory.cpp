/*
 * Carries a fire weapon's magazine count across a drop and a later pick-up, and runs the equip
 * effects. Both item events find the live weapon through `weaponOf`, and `remainingAmmo` is the
 * state that links them.
 */
#include "src/items/itemBehaviours/weaponOnInventory.h"

#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/pickupKinds/weaponPickup.h"

// Refreshes the cached `weaponName` as a side effect; without a linked pickup the last name is
// used. An empty name ends the search before the character is examined.
IKWeaponSystem* weaponOnInventory::weaponOf(SceneObject* currentPlayer) {
    if (const weaponPickup* pickup = mainWeaponPickup.get()) weaponName = pickup->weaponName;
    if (!currentPlayer || weaponName.empty()) return nullptr;
    const auto* registry = currentPlayer->getComponent<playerComponentsManager>();
    playerWeaponsManager* weapons = registry ? registry->getPlayerWeaponsManager() : nullptr;
    return weapons ? weapons->getIKWeaponSystem(weaponName) : nullptr;
}

void weaponOnInventory::eventOnPickObject(SceneObject* currentPlayer) {
    // Only a negative count means nothing stored: a stored 0 is still handed over, so an emptied
    // magazine is not mistaken for an unset one.
    if (remainingAmmo < 0) return;
    if (IKWeaponSystem* weapon = weaponOf(currentPlayer))
        weapon->setInitialProjectilesInMagazine(remainingAmmo);
}

void weaponOnInventory::eventOnDropObject(SceneObject* currentPlayer) {
    // If no weapon is found, the earlier count is kept.
    if (IKWeaponSystem* weapon = weaponOf(currentPlayer))
        remainingAmmo = weapon->getProjectilesInMagazine();
}

bool weaponOnInventory::setObjectEquippedStateOnInventory(SceneObject* currentPlayer, bool state) {
    if (checkEventsOnChangeEquipState) {
        checkRemoteEvents(currentPlayer);
        checkRemoteEventsOnSetObjectEquipState(currentPlayer, state);
        checkIfEnableAbilitiesOnEquipInventoryObject(currentPlayer, state);
    }
    return true;
}

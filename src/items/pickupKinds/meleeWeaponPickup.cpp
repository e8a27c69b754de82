/*
 * Stores the weapon through checkStoredTake, then announces it by name and removes the pickup
 * unless something is left over.
 */
#include "src/items/pickupKinds/meleeWeaponPickup.h"

#include "src/items/inventory/inventoryLocalizedText.h"
#include "src/items/pickups/pickUpObject.h"

bool meleeWeaponPickup::checkIfCanBePicked() {
    if (!mainPickupObject || !finderIsPlayer || !mainPickupObject->inventoryObjectManager)
        return canPickCurrentObject = false;
    // Saved before the store attempt, so amountTaken ends up as the amount the pickup held
    // beforehand.
    const int whole = mainPickupObject->amount;
    if (!checkStoredTake()) return false;
    amountTaken = whole;
    return true;
}

void meleeWeaponPickup::confirmTakePickup() {
    if (!mainPickupObject) return;
    announce(localizedInventoryLine("-OBJECT- Picked", weaponName));
    removeUnlessLeftOver();
}

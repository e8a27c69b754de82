/*
 * Stores the consumable through checkStoredTake, then announces it by name and removes the pickup
 * unless something is left over.
 */
#include "src/items/pickupKinds/meleeWeaponConsumablePickup.h"

#include "src/items/inventory/inventoryLocalizedText.h"
#include "src/items/pickups/pickUpObject.h"

bool meleeWeaponConsumablePickup::checkIfCanBePicked() {
    if (!mainPickupObject || !finderIsPlayer || !mainPickupObject->inventoryObjectManager)
        return canPickCurrentObject = false;
    // Saved before the store attempt, so amountTaken ends up as the amount the pickup held going
    // in.
    const int whole = mainPickupObject->amount;
    if (!checkStoredTake()) return false;
    amountTaken = whole;
    return true;
}

void meleeWeaponConsumablePickup::confirmTakePickup() {
    if (!mainPickupObject) return;
    announce(localizedInventoryLine("-OBJECT- Picked", weaponConsumableName));
    removeUnlessLeftOver();
}

/*
 * Gives oxygen in one of three ways: stored as an item, added by amount, or refilled to full. The
 * check chooses the way and settles amountTaken; the confirm step tests the same flags again, so
 * they must not change between the two.
 */
#include "src/items/pickupKinds/oxygenPickup.h"

#include "src/items/inventory/inventoryLocalizedText.h"
#include "src/items/pickups/pickUpObject.h"

bool oxygenPickup::checkIfCanBePicked() {
    if (!mainPickupObject) return canPickCurrentObject = false;
    if (storePickupOnInventory) return checkStoredTake();
    if (!refillOxygen) return checkRefillTake(itemResource::oxygen, true, false, true);
    // A full refill takes the whole pickup, for any finder.
    if (!finderObject()) return canPickCurrentObject = false;
    amountTaken = mainPickupObject->amount;
    canPickCurrentObject = amountTaken >= 1;
    // The pickup loses its whole amount here, so removeOrKeepPickup later finds it spent.
    if (canPickCurrentObject) mainPickupObject->amount -= amountTaken;
    return canPickCurrentObject;
}

void oxygenPickup::confirmTakePickup() {
    if (!mainPickupObject) return;
    if (!storePickupOnInventory) {
        // A character other than the player gets the plain amount even with refillOxygen set; a
        // vehicle gets nothing here.
        if (finderIsPlayer && refillOxygen)
            itemResourceReceiver::refillFullOxygen(player.get());
        else if (!finderIsVehicle)
            itemResourceReceiver::give(itemResource::oxygen, characterFinder(),
                                       static_cast<float>(amountTaken));
    }
    announce(refillOxygen && !storePickupOnInventory
                 ? localizedInventoryText("Oxygen Refilled")
                 : takenLine("Oxygen", amountTaken, storePickupOnInventory));
    checkIfUseInventoryObjectWhenPicked();
    removeOrKeepPickup();
}

/*
 * The check tries the pick-up and notes the amount it yielded; the confirm step announces that
 * amount and lets the pickup stay or go by what is left.
 */
#include "src/items/pickupKinds/inventoryPickup.h"

#include "src/items/inventory/inventoryLocalizedText.h"
#include "src/items/pickups/pickUpObject.h"

bool inventoryPickup::checkIfCanBePicked() {
    if (!mainPickupObject || !finderIsPlayer) return canPickCurrentObject = false;
    canPickCurrentObject = mainPickupObject->tryToPickUpObject();
    // Read after the attempt, since it reports what that attempt picked.
    amountTaken = mainPickupObject->getLastinventoryAmountPicked();
    return canPickCurrentObject;
}

void inventoryPickup::confirmTakePickup() {
    if (!mainPickupObject) return;
    if (useCustomPickupMessage) {
        showPickupTakenMessage(amountTaken);
    } else if (storePickupOnInventory) {
        const std::string name = mainPickupObject->getPickupObjectName();
        showPickupTakenMessage(storedInInventoryLine(name, amountTaken));
    }
    mainPickupObject->playPickupSound();
    // Must come before the removal below, as it reads the item's name and inventory from the
    // pickup.
    checkIfUseInventoryObjectWhenPicked();
    // What did not fit stays in the world, also after a trigger take.
    if (mainPickupObject->amount > 0)
        mainPickupObject->checkEventOnRemainingAmount();
    else
        mainPickupObject->removePickupFromLevel();
}

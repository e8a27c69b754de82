#include "src/items/meleeShieldPickup.h"

#include "src/items/pickUpObject.h"

// The shield is kept as an inventory item, from which the melee manager equips it.
bool meleeShieldPickup::checkIfCanBePicked() {
    storePickedShieldsOnInventory = false;
    if (!mainPickupObject || !finderIsPlayer || !mainPickupObject->inventoryObjectManager)
        return canPickCurrentObject = false;
    storePickedShieldsOnInventory = checkStoredTake();
    return canPickCurrentObject;
}

void meleeShieldPickup::confirmTakePickup() {
    if (!mainPickupObject) return;
    announce(shieldName + " Picked");
    removeUnlessLeftOver();
}

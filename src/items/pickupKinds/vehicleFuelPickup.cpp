#include "src/items/pickupKinds/vehicleFuelPickup.h"

#include "src/items/inventory/inventoryLocalizedText.h"
#include "src/items/pickups/pickUpObject.h"

bool vehicleFuelPickup::checkIfCanBePicked() {
    if (!mainPickupObject) return canPickCurrentObject = false;
    // On foot the can goes into the inventory.
    if (finderIsPlayer) return checkStoredTake();
    if (!finderIsVehicle || !vehicle) return canPickCurrentObject = false;
    amountTaken = static_cast<int>(itemResourceReceiver::getAmountToPick(
        itemResource::vehicleFuel, vehicle.get(), mainPickupObject->getAmountPicked()));
    canPickCurrentObject = amountTaken >= 1;
    if (!canPickCurrentObject) return false;
    // With units of several litres the pickup loses whole units only.
    const int spent = mainPickupObject->useAmountPerUnit && mainPickupObject->amountPerUnit > 0
                          ? amountTaken / mainPickupObject->amountPerUnit
                          : amountTaken;
    mainPickupObject->amount -= spent;
    return true;
}

void vehicleFuelPickup::confirmTakePickup() {
    if (!mainPickupObject) return;
    if (finderIsVehicle) {
        itemResourceReceiver::give(itemResource::vehicleFuel, vehicle.get(),
                                   static_cast<float>(amountTaken));
        announce(takenLine("Fuel", amountTaken, false));
        mainPickupObject->removePickupFromLevel();
        return;
    }
    const std::string name = mainPickupObject->getPickupObjectName();
    announce(storedInInventoryLine(name, amountTaken));
    // What did not fit stays in the world, also after a trigger take.
    removeUnlessLeftOver();
}

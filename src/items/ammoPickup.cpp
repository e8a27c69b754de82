#include "src/items/ammoPickup.h"

#include "src/items/pickUpObject.h"

bool ammoPickup::checkIfCanBePicked() {
    if (!mainPickupObject) return canPickCurrentObject = false;
    if (storePickupOnInventory) {
        canPickCurrentObject = mainPickupObject->tryToPickUpObject();
        amountTaken = mainPickupObject->getLastinventoryAmountPicked();
        return canPickCurrentObject;
    }
    // No weapon of the character can take ammunition directly yet.
    if (finderIsPlayer || finderIsCharacter) showPickupTakenMessage(unableToPickAmmoMessage);
    return canPickCurrentObject = false;
}

void ammoPickup::confirmTakePickup() {
    if (!mainPickupObject) return;
    if (useCustomPickupMessage)
        showPickupTakenMessage(amountTaken);
    else
        showPickupTakenMessage("Ammo " + ammoName + " x " + std::to_string(amountTaken) +
                               (storePickupOnInventory ? " Stored" : ""));
    mainPickupObject->playPickupSound();
    checkIfUseInventoryObjectWhenPicked();
    removeOrKeepPickup();
}

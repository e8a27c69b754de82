/*
 * Heals the finder or stores the item. The check reserves whole points and lowers the pickup's
 * amount, and the confirmation spends that reservation as healing.
 */
#include "src/items/pickupKinds/healthPickup.h"

#include "src/combat/damage/applyDamage.h"
#include "src/items/inventory/inventoryLocalizedText.h"
#include "src/items/pickups/pickUpObject.h"

bool healthPickup::checkIfCanBePicked() {
    if (!mainPickupObject) return false;
    if (storePickupOnInventory) {
        canPickCurrentObject = mainPickupObject->tryToPickUpObject();
        amountTaken = mainPickupObject->getLastinventoryAmountPicked();
        return canPickCurrentObject;
    }
    // The finder, player, vehicle or character, reserves what it has room for.
    amountTaken = static_cast<int>(applyDamage::getHealthAmountToPick(
        finderObject(), static_cast<float>(mainPickupObject->amount)));
    // The cast above drops fractions: from a pickup of 50, an answer of 20.7 takes 20 and leaves
    // 30, while 0.6 becomes 0 and is refused.
    canPickCurrentObject = amountTaken >= 1;
    if (canPickCurrentObject) mainPickupObject->amount -= amountTaken;
    return canPickCurrentObject;
}

void healthPickup::confirmTakePickup() {
    if (!mainPickupObject) return;
    // A stored item does not heal at this point; just its message, sound and follow-up steps run.
    if (!storePickupOnInventory)
        applyDamage::setHeal(static_cast<float>(amountTaken), finderObject());
    if (useCustomPickupMessage)
        showPickupTakenMessage(amountTaken);
    else
        showPickupTakenMessage(takenLine("Health", amountTaken, storePickupOnInventory));
    mainPickupObject->playPickupSound();
    checkIfUseInventoryObjectWhenPicked();
    removeOrKeepPickup();
}

/*
 * Raises the player's bag weight by the pickup's amount. The check copies the amount to
 * amountTaken and the confirm step applies it, so a confirm relies on a successful check before
 * it.
 */
#include "src/items/pickupKinds/inventoryWeightBagPickup.h"

#include "engine/core/sceneObject.h"
#include "src/combat/damage/applyDamage.h"
#include "src/items/pickups/pickUpObject.h"

bool inventoryWeightBagPickup::checkIfCanBePicked() {
    canPickCurrentObject = finderIsPlayer && player && mainPickupObject;
    // A failed check leaves amountTaken as the previous take set it.
    if (canPickCurrentObject) amountTaken = mainPickupObject->amount;
    return canPickCurrentObject;
}

void inventoryWeightBagPickup::confirmTakePickup() {
    if (!mainPickupObject || !player) return;
    applyDamage::increaseInventoryBagWeight(static_cast<float>(amountTaken), player.get());
    if (useCustomPickupMessage)
        showPickupTakenMessage(amountTaken);
    else
        showPickupTakenMessage("Inventory Weight Bag + " + std::to_string(amountTaken));
    mainPickupObject->playPickupSound();
    mainPickupObject->removePickupFromLevel();
}

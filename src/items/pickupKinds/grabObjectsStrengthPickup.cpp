/*
 * Raises the player's grab strength by the pickup's amount, read during the check and applied on
 * confirmation.
 */
#include "src/items/pickupKinds/grabObjectsStrengthPickup.h"

#include "engine/core/sceneObject.h"
#include "src/combat/damage/applyDamage.h"
#include "src/items/pickups/pickUpObject.h"

bool grabObjectsStrengthPickup::checkIfCanBePicked() {
    // Needs the player as finder; on refusal amountTaken keeps its earlier value.
    canPickCurrentObject = mainPickupObject && finderIsPlayer && player;
    if (canPickCurrentObject) amountTaken = mainPickupObject->amount;
    return canPickCurrentObject;
}

void grabObjectsStrengthPickup::confirmTakePickup() {
    if (!mainPickupObject || !player) return;
    applyDamage::increaseStrengthAmountAndUpdateStat(static_cast<float>(amountTaken), player.get());
    announce("Grab Objects Strength + " + std::to_string(amountTaken));
    mainPickupObject->removePickupFromLevel();
}

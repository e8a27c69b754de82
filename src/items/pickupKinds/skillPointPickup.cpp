/*
 * Passes the pickup's amount to the player as skill points. The check copies it to amountTaken,
 * and the confirm step applies and announces that copy before removing the pickup.
 */
#include "src/items/pickupKinds/skillPointPickup.h"

#include "engine/core/sceneObject.h"
#include "src/combat/damage/applyDamage.h"
#include "src/items/pickups/pickUpObject.h"

bool skillPointPickup::checkIfCanBePicked() {
    canPickCurrentObject = mainPickupObject && finderIsPlayer && player;
    if (canPickCurrentObject) amountTaken = mainPickupObject->amount;
    return canPickCurrentObject;
}

void skillPointPickup::confirmTakePickup() {
    if (!mainPickupObject || !player) return;
    applyDamage::setSkillPoints(static_cast<float>(amountTaken), player.get());
    announce("Skill point x " + std::to_string(amountTaken));
    mainPickupObject->removePickupFromLevel();
}

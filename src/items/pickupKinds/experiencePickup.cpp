/*
 * Gives experience to the player alone: the check copies the pickup's amount into amountTaken, and
 * the confirmation passes it on with the random range settings.
 */
#include "src/items/pickupKinds/experiencePickup.h"

#include "engine/core/sceneObject.h"
#include "src/combat/damage/applyDamage.h"
#include "src/items/pickups/pickUpObject.h"

bool experiencePickup::checkIfCanBePicked() {
    canPickCurrentObject = mainPickupObject && finderIsPlayer && player;
    if (canPickCurrentObject) amountTaken = mainPickupObject->amount;
    return canPickCurrentObject;
}

void experiencePickup::confirmTakePickup() {
    if (!mainPickupObject || !player) return;
    // The pickup's transform goes along with the amount, so this must run before the pickup is
    // removed.
    applyDamage::setExperience(static_cast<float>(amountTaken), player.get(),
                               &mainPickupObject->transform(), useExperienceRandomRange,
                               experienceRandomRange);
    announce("Experience increased in " + std::to_string(amountTaken));
    mainPickupObject->removePickupFromLevel();
}

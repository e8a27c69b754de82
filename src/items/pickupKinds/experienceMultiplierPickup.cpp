/*
 * Applies a timed experience multiplier to the player and removes the pickup; vehicles and other
 * characters are refused by the check.
 */
#include "src/items/pickupKinds/experienceMultiplierPickup.h"

#include "engine/core/sceneObject.h"
#include "src/combat/damage/applyDamage.h"
#include "src/items/pickups/pickUpObject.h"

bool experienceMultiplierPickup::checkIfCanBePicked() {
    return canPickCurrentObject = mainPickupObject && finderIsPlayer && player;
}

void experienceMultiplierPickup::confirmTakePickup() {
    if (!mainPickupObject || !player) return;
    applyDamage::setExperienceMultiplier(experienceMultiplierAmount, player.get(),
                                         experienceMultiplierDuration);
    // An amount of 2 and a duration of 30 read "Exp Multiplier x 2 during 30 seconds", given
    // numberText writes whole values without decimals.
    announce("Exp Multiplier x " + numberText(experienceMultiplierAmount) + " during " +
             numberText(experienceMultiplierDuration) + " seconds");
    mainPickupObject->removePickupFromLevel();
}

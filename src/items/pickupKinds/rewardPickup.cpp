/*
 * Has the configured experience system send its rewards to the player. The amountTaken copied in
 * the check feeds only the message and does not scale what is sent.
 */
#include "src/items/pickupKinds/rewardPickup.h"

#include "src/items/pickups/pickUpObject.h"
#include "src/progression/objectExperienceSystem.h"

bool rewardPickup::checkIfCanBePicked() {
    canPickCurrentObject = mainPickupObject && finderIsPlayer && player;
    if (canPickCurrentObject) amountTaken = mainPickupObject->amount;
    return canPickCurrentObject;
}

void rewardPickup::confirmTakePickup() {
    if (!mainPickupObject || !player) return;
    // The reward giver is optional.
    if (mainObjectExperienceSystem)
        mainObjectExperienceSystem->sendExperienceToPlayer(player.get());
    announce("Rewards Obtained x " + std::to_string(amountTaken));
    mainPickupObject->removePickupFromLevel();
}

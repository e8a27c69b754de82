/*
 * Raises a player's grab strength by the pickup's amount. The check records the amount that the
 * confirmation later adds and announces, so it has to run first.
 */
#include "src/items/grabObjectsStrengthPickup.h"

#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/grabObjects.h"
#include "src/items/pickUpObject.h"

bool grabObjectsStrengthPickup::checkIfCanBePicked() {
    // Characters other than the player are refused, as grab strength is looked up on the player
    // alone.
    canPickCurrentObject = mainPickupObject && finderIsPlayer && player;
    if (canPickCurrentObject) amountTaken = mainPickupObject->amount;
    return canPickCurrentObject;
}

void grabObjectsStrengthPickup::confirmTakePickup() {
    if (!mainPickupObject || !player) return;
    auto* registry = player->getComponent<playerComponentsManager>();
    // A player without a component registry or a grab component gets no strength change.
    if (grabObjects* grab = registry ? registry->getGrabObjects() : nullptr)
        grab->strengthAmount += static_cast<float>(amountTaken);
    announce("Grab Objects Strength + " + std::to_string(amountTaken));
    mainPickupObject->removePickupFromLevel();
}

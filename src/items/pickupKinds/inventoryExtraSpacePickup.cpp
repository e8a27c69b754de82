/*
 * Adds slots to the inventory of the player who takes the pickup. The check asks only for a player
 * and a pickup and changes nothing else; the confirm step reads the slot count from the item
 * record, enlarges the inventory, then shows the message, plays the sound and removes the pickup.
 */
#include "src/items/pickupKinds/inventoryExtraSpacePickup.h"

#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/inventoryObject.h"
#include "src/items/pickups/pickUpObject.h"

bool inventoryExtraSpacePickup::checkIfCanBePicked() {
    canPickCurrentObject = finderIsPlayer && player && mainPickupObject;
    return canPickCurrentObject;
}

void inventoryExtraSpacePickup::confirmTakePickup() {
    if (!mainPickupObject || !player) return;
    inventoryObject* item = mainPickupObject->inventoryObjectManager.get();
    // The count comes from the item record, not from the pickup's own amount; without a record it
    // is 0.
    const int slots = item ? item->inventoryObjectInfo.amount : 0;
    auto* registry = player->getComponent<playerComponentsManager>();
    if (inventoryManager* inventory = registry ? registry->getInventoryManager() : nullptr)
        inventory->addInventoryExtraSpace(slots);
    if (useCustomPickupMessage)
        showPickupTakenMessage(slots);
    else
        // Appended, not "text" + string: GCC 12 falsely warns of overlap (-Wrestrict) there.
        showPickupTakenMessage(std::string("+").append(std::to_string(slots)) +
                               " slots added to inventory");
    mainPickupObject->playPickupSound();
    mainPickupObject->removePickupFromLevel();
}

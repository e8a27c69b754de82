#include "src/items/pickupKinds/inventoryWeightBagPickup.h"

#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/inventory/inventoryWeightManager.h"
#include "src/items/pickups/pickUpObject.h"

bool inventoryWeightBagPickup::checkIfCanBePicked() {
    canPickCurrentObject = finderIsPlayer && player && mainPickupObject;
    if (canPickCurrentObject) amountTaken = mainPickupObject->amount;
    return canPickCurrentObject;
}

void inventoryWeightBagPickup::confirmTakePickup() {
    if (!mainPickupObject || !player) return;
    auto* registry = player->getComponent<playerComponentsManager>();
    if (inventoryWeightManager* weight = registry ? registry->getInventoryWeightManager() : nullptr)
        weight->increaseInventoryBagWeight(static_cast<float>(amountTaken));
    if (useCustomPickupMessage)
        showPickupTakenMessage(amountTaken);
    else
        showPickupTakenMessage("Inventory Weight Bag + " + std::to_string(amountTaken));
    mainPickupObject->playPickupSound();
    mainPickupObject->removePickupFromLevel();
}

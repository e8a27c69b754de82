#include "src/character/appearance/armorClothPickup.h"

#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/inventory/inventoryLocalizedText.h"
#include "src/items/pickups/pickUpObject.h"

bool armorClothPickup::checkIfCanBePicked() {
    if (!finderIsPlayer || !mainPickupObject || !mainPickupObject->inventoryObjectManager)
        return canPickCurrentObject;
    SceneObject* finder = player.get();
    auto* registry = finder ? finder->getComponent<playerComponentsManager>() : nullptr;
    const bool wearer = registry && registry->getInventoryCharacterCustomizationSystem();
    canPickCurrentObject = wearer ? mainPickupObject->tryToPickUpObject() : true;
    // Only a take that went into the inventory removes the piece from the level: a character
    // without the armor and cloth system leaves it lying instead of losing it.
    storePickedObjectOnInventory = wearer;
    amountTaken = mainPickupObject->amount;
    return canPickCurrentObject;
}

void armorClothPickup::confirmTakePickup() {
    if (!mainPickupObject || !finderIsPlayer || !storePickedObjectOnInventory) return;
    announce(localizedInventoryLine("-OBJECT- Picked", objectName));
    mainPickupObject->removePickupFromLevel();
}

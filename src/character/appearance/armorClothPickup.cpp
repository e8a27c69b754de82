#include "src/character/appearance/armorClothPickup.h"

#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/pickUpObject.h"

bool armorClothPickup::checkIfCanBePicked() {
    if (!finderIsPlayer || !mainPickupObject || !mainPickupObject->inventoryObjectManager)
        return canPickCurrentObject;
    SceneObject* finder = player.get();
    auto* registry = finder ? finder->getComponent<playerComponentsManager>() : nullptr;
    canPickCurrentObject = registry && registry->getInventoryCharacterCustomizationSystem()
                               ? mainPickupObject->tryToPickUpObject()
                               : true;
    storePickedObjectOnInventory = true;
    amountTaken = mainPickupObject->amount;
    return canPickCurrentObject;
}

void armorClothPickup::confirmTakePickup() {
    if (!mainPickupObject || !finderIsPlayer || !storePickedObjectOnInventory) return;
    announce(objectName + " Picked");
    mainPickupObject->removePickupFromLevel();
}

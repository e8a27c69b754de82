/*
 * Lets a player take a weapon only by storing it in the inventory. The check does the actual
 * pick-up and leaves its outcome in storePickedWeaponsOnInventory, which the confirm step needs,
 * so the check must run first.
 */
#include "src/items/weaponPickup.h"

#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/inventoryManager.h"
#include "src/items/pickUpObject.h"

bool weaponPickup::checkIfCanBePicked() {
    // Cleared on each check so an earlier success cannot confirm a later refusal.
    storePickedWeaponsOnInventory = false;
    if (!mainPickupObject || !finderIsPlayer || !player) return canPickCurrentObject = false;
    auto* registry = player->getComponent<playerComponentsManager>();
    inventoryManager* inventory = registry ? registry->getInventoryManager() : nullptr;
    if (inventory && inventory->storePickedWeaponsOnInventory &&
        mainPickupObject->inventoryObjectManager) {
        canPickCurrentObject = mainPickupObject->tryToPickUpObject();
        storePickedWeaponsOnInventory = canPickCurrentObject;
        return canPickCurrentObject;
    }
    // Giving the weapon straight to the hands is the fire-weapon manager's pick.
    return canPickCurrentObject = false;
}

void weaponPickup::confirmTakePickup() {
    // Without a successful store the pickup stays in the level, with no message or sound.
    if (!mainPickupObject || !storePickedWeaponsOnInventory) return;
    if (useCustomPickupMessage)
        showPickupTakenMessage(amountTaken);
    else
        showPickupTakenMessage(weaponName + " Picked");
    mainPickupObject->playPickupSound();
    mainPickupObject->removePickupFromLevel();
}

#include "src/items/pickupKinds/meleeShieldPickup.h"

#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/items/inventory/inventoryLocalizedText.h"
#include "src/items/pickups/pickUpObject.h"

// A player whose melee manager keeps picked weapons in the inventory stores the shield as an
// item, which the manager equips from there; any other player has the manager equip the shield
// at once and always takes the whole pickup, with or without a manager.
bool meleeShieldPickup::checkIfCanBePicked() {
    storePickedShieldsOnInventory = false;
    if (!mainPickupObject || !finderIsPlayer || !mainPickupObject->inventoryObjectManager)
        return canPickCurrentObject = false;
    const int whole = mainPickupObject->amount;
    const playerComponentsManager* registry =
        player ? player->getComponent<playerComponentsManager>() : nullptr;
    meleeWeaponsGrabbedManager* manager =
        registry ? registry->getMeleeWeaponsGrabbedManager() : nullptr;
    if (manager && manager->storePickedWeaponsOnInventory) {
        storePickedShieldsOnInventory = true;
        if (!checkStoredTake()) return false;
    } else {
        if (manager) manager->equipShield(shieldName);
        canPickCurrentObject = true;
    }
    amountTaken = whole;
    return canPickCurrentObject;
}

void meleeShieldPickup::confirmTakePickup() {
    if (!mainPickupObject) return;
    announce(localizedInventoryLine("-OBJECT- Picked", shieldName));
    // A shield equipped at once leaves nothing behind.
    if (storePickedShieldsOnInventory)
        removeUnlessLeftOver();
    else
        mainPickupObject->removePickupFromLevel();
}

#include "src/items/pickupKinds/weaponAttachmentPickup.h"

#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/inventory/inventoryLocalizedText.h"
#include "src/items/pickups/pickUpObject.h"

// Stored as an item, or fitted straight on the named weapon when the weapons manager takes it;
// a refusal is the weapons manager's to tell.
bool weaponAttachmentPickup::checkIfCanBePicked() {
    if (!mainPickupObject) return canPickCurrentObject = false;
    if (storePickupOnInventory) return checkStoredTake();
    if (!finderIsPlayer || !player) return canPickCurrentObject = false;
    auto* registry = player->getComponent<playerComponentsManager>();
    playerWeaponsManager* weapons = registry ? registry->getPlayerWeaponsManager() : nullptr;
    if (!weapons) return canPickCurrentObject = false;
    canPickCurrentObject = weapons->pickupAttachment(weaponName, attachmentName);
    if (!canPickCurrentObject) weapons->showCantPickAttacmentMessage(attachmentName);
    return canPickCurrentObject;
}

void weaponAttachmentPickup::confirmTakePickup() {
    if (!mainPickupObject) return;
    announce(localizedInventoryLine(
        storePickupOnInventory ? "Attachment -OBJECT- Stored" : "Attachment -OBJECT- Picked",
        attachmentName));
    removeUnlessLeftOver();
}

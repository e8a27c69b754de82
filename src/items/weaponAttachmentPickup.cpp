#include "src/items/weaponAttachmentPickup.h"

#include "src/items/pickUpObject.h"

// Attachments are kept as inventory items; fitting one straight on the weapon in the hands is
// the weapons manager's attachment step, which refuses for now.
bool weaponAttachmentPickup::checkIfCanBePicked() {
    if (!mainPickupObject || !finderIsPlayer) return canPickCurrentObject = false;
    if (storePickupOnInventory) return checkStoredTake();
    return canPickCurrentObject = false;
}

void weaponAttachmentPickup::confirmTakePickup() {
    if (!mainPickupObject) return;
    announce("Attachment " + attachmentName + (storePickupOnInventory ? " Stored" : " Picked"));
    removeUnlessLeftOver();
}

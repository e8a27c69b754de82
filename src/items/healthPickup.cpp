/*
 * Heals the finder at once or stores the pickup in an inventory, as storePickupOnInventory
 * decides. The check fixes amountTaken and the confirmation uses it, so they must run in that
 * order.
 */
#include "src/items/healthPickup.h"

#include "src/items/itemHealthReceiver.h"
#include "src/items/pickUpObject.h"

bool healthPickup::checkIfCanBePicked() {
    if (!mainPickupObject) return false;
    if (storePickupOnInventory) {
        canPickCurrentObject = mainPickupObject->tryToPickUpObject();
        // Read after the attempt, because it reports what that attempt stored.
        amountTaken = mainPickupObject->getLastinventoryAmountPicked();
        return canPickCurrentObject;
    }
    SceneObject* receiver =
        finderIsPlayer ? player.get() : (finderIsCharacter ? npc.get() : nullptr);
    // The cast drops fractions: if the receiver can take 0.6, amountTaken is 0 and the pickup is
    // refused.
    amountTaken = static_cast<int>(itemHealthReceiver::getHealthAmountToPick(
        receiver, static_cast<float>(mainPickupObject->amount)));
    canPickCurrentObject = amountTaken >= 1;
    // The units leave the pickup here, not in the confirmation: 25 offered with 10 accepted leaves
    // 15.
    if (canPickCurrentObject) mainPickupObject->amount -= amountTaken;
    return canPickCurrentObject;
}

void healthPickup::confirmTakePickup() {
    if (!mainPickupObject) return;
    if (!storePickupOnInventory)
        itemHealthReceiver::setHeal(static_cast<float>(amountTaken),
                                    finderIsPlayer ? player.get() : npc.get());
    if (useCustomPickupMessage)
        showPickupTakenMessage(amountTaken);
    else
        showPickupTakenMessage("Health x " + std::to_string(amountTaken) +
                               (storePickupOnInventory ? " Stored" : ""));
    mainPickupObject->playPickupSound();
    checkIfUseInventoryObjectWhenPicked();
    // Comes last, since the steps above still work with the pickup.
    removeOrKeepPickup();
}

/*
 * Runs a refill from offer to charge, with the receiver and the paying character kept apart so
 * that they may differ.
 */
#include "src/items/itemBehaviours/refillOnInventory.h"

#include "src/core/utils/QRN_Utils.h"
#include "src/items/inventory/inventoryManager.h"

void refillOnInventory::useRefill(SceneObject* currentPlayer, SceneObject* receiver,
                                  int amountToUse) {
    const float offer = static_cast<float>(amountToUse) * static_cast<float>(unitAmount());
    // No units chosen: nothing is offered, so nothing is reserved on the receiver.
    const float amountTaken = receiver && amountToUse > 0 ? takeAmount(receiver, offer) : 0;
    if (amountTaken > 0) applyAmount(receiver, amountTaken);
    // Computed from what was really taken, so with `useOnlyAmountNeeded` a full receiver costs
    // nothing. Without that switch the chosen units are charged even then.
    const int units = unitsUsed(amountToUse, amountTaken, offer);
    if (amountToUse > 0) checkExternalElementsOnUseInventoryObject(receiver);
    if (inventoryManager* inventory = QRN_Utils::getInventoryManagerFromCharacter(currentPlayer))
        inventory->setUseObjectWithNewBehaviorResult(units);
}

/*
 * Supplies the oxygen-specific halves of the shared refill: the base calls `takeAmount` first and
 * passes its positive result to `applyAmount`.
 */
#include "src/items/itemBehaviours/oxygenOnInventory.h"

#include "src/combat/damage/applyDamage.h"

float oxygenOnInventory::takeAmount(SceneObject* receiver, float offer) {
    return applyDamage::getOxygenAmountToPick(receiver, offer);
}

void oxygenOnInventory::applyAmount(SceneObject* receiver, float amountTaken) {
    applyDamage::setOxygen(amountTaken, receiver);
}

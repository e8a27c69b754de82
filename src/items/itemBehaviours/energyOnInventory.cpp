/*
 * Asks applyDamage how much of an offered amount the receiver takes, and applies the amount taken
 * as energy.
 */
#include "src/items/itemBehaviours/energyOnInventory.h"

#include "src/combat/damage/applyDamage.h"

float energyOnInventory::takeAmount(SceneObject* receiver, float offer) {
    return applyDamage::getEnergyAmountToPick(receiver, offer);
}

void energyOnInventory::applyAmount(SceneObject* receiver, float amountTaken) {
    applyDamage::setEnergy(amountTaken, receiver);
}

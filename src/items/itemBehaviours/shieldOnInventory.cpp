/*
 * Connects the shared refill to the shield: the amount `takeAmount` grants is what the base hands
 * to `applyAmount`, if positive.
 */
#include "src/items/itemBehaviours/shieldOnInventory.h"

#include "src/combat/damage/applyDamage.h"

float shieldOnInventory::takeAmount(SceneObject* receiver, float offer) {
    return applyDamage::getShieldAmountToPick(receiver, offer);
}

void shieldOnInventory::applyAmount(SceneObject* receiver, float amountTaken) {
    applyDamage::setShield(amountTaken, receiver);
}

/*
 * Provides the stamina steps of the shared refill; `applyAmount` is skipped by the base when
 * `takeAmount` grants nothing.
 */
#include "src/items/itemBehaviours/staminaOnInventory.h"

#include "src/combat/damage/applyDamage.h"

float staminaOnInventory::takeAmount(SceneObject* receiver, float offer) {
    return applyDamage::getStaminaAmountToPick(receiver, offer);
}

void staminaOnInventory::applyAmount(SceneObject* receiver, float amountTaken) {
    applyDamage::setStamina(amountTaken, receiver, false);
}

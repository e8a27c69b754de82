/*
 * Passes stamina refills to the inherited useRefill, with either the user or an external character
 * as receiver, and supplies the hooks that ask applyDamage for the amount to take and apply it.
 */
#include "src/items/staminaOnInventory.h"

#include "src/combat/applyDamage.h"

void staminaOnInventory::activateUseObjectActionOnInventory(SceneObject* currentPlayer,
                                                            int amountToUse) {
    // The user is also the receiver, hence the same object twice.
    useRefill(currentPlayer, currentPlayer, amountToUse);
}

void staminaOnInventory::activateUseObjectActionOnInventoryWithExternalCharacter(
    SceneObject* currentPlayer, SceneObject* currentExternalCharacterForInventoryUsage,
    int amountToUse) {
    useRefill(currentPlayer, currentExternalCharacterForInventoryUsage, amountToUse);
}

float staminaOnInventory::takeAmount(SceneObject* receiver, float offer) {
    return applyDamage::getStaminaAmountToPick(receiver, offer);
}

void staminaOnInventory::applyAmount(SceneObject* receiver, float amountTaken) {
    applyDamage::setStamina(amountTaken, receiver, false);
}

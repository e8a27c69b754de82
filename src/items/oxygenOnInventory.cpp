/*
 * Connects the shared refill handling to oxygen: both use actions go to useRefill, which is given
 * the paying character first and the receiver second, while the two hooks measure and apply the
 * oxygen.
 */
#include "src/items/oxygenOnInventory.h"

#include "src/combat/applyDamage.h"

void oxygenOnInventory::activateUseObjectActionOnInventory(SceneObject* currentPlayer,
                                                           int amountToUse) {
    useRefill(currentPlayer, currentPlayer, amountToUse);
}

void oxygenOnInventory::activateUseObjectActionOnInventoryWithExternalCharacter(
    SceneObject* currentPlayer, SceneObject* currentExternalCharacterForInventoryUsage,
    int amountToUse) {
    useRefill(currentPlayer, currentExternalCharacterForInventoryUsage, amountToUse);
}

float oxygenOnInventory::takeAmount(SceneObject* receiver, float offer) {
    return applyDamage::getOxygenAmountToPick(receiver, offer);
}

void oxygenOnInventory::applyAmount(SceneObject* receiver, float amountTaken) {
    // setOxygen takes the amount first, the reverse of the order in takeAmount.
    applyDamage::setOxygen(amountTaken, receiver);
}

/*
 * Recharges a character through the inherited useRefill. Both entry points just choose who pays
 * and who receives, while the two hooks hand the amounts to applyDamage.
 */
#include "src/items/energyOnInventory.h"

#include "src/combat/applyDamage.h"

// The same character fills both roles here, paying with its inventory and receiving the energy.
void energyOnInventory::activateUseObjectActionOnInventory(SceneObject* currentPlayer,
                                                           int amountToUse) {
    useRefill(currentPlayer, currentPlayer, amountToUse);
}

void energyOnInventory::activateUseObjectActionOnInventoryWithExternalCharacter(
    SceneObject* currentPlayer, SceneObject* currentExternalCharacterForInventoryUsage,
    int amountToUse) {
    useRefill(currentPlayer, currentExternalCharacterForInventoryUsage, amountToUse);
}

float energyOnInventory::takeAmount(SceneObject* receiver, float offer) {
    return applyDamage::getEnergyAmountToPick(receiver, offer);
}

void energyOnInventory::applyAmount(SceneObject* receiver, float amountTaken) {
    // setEnergy takes the amount first and the receiver second, the reverse of
    // getEnergyAmountToPick.
    applyDamage::setEnergy(amountTaken, receiver);
}

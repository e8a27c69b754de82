/*
 * Heals a receiver from an inventory item and reports the units used to the acting character's
 * inventory. The order matters: the amount the receiver can take is measured before the healing,
 * and the units are derived from that amount and the offer.
 */
#include "src/items/itemBehaviours/healthOnInventory.h"

#include "engine/core/debug.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/items/inventory/inventoryManager.h"

void healthOnInventory::activateUseObjectActionOnInventory(SceneObject* currentPlayer,
                                                           int amountToUse) {
    useOn(currentPlayer, currentPlayer, amountToUse);
}

void healthOnInventory::activateUseObjectActionOnInventoryWithExternalCharacter(
    SceneObject* currentPlayer, SceneObject* currentExternalCharacterForInventoryUsage,
    int amountToUse) {
    useOn(currentPlayer, currentExternalCharacterForInventoryUsage, amountToUse);
}

void healthOnInventory::useOn(SceneObject* currentPlayer, SceneObject* receiver, int amountToUse) {
    // With a unit amount of 25, using 2 units offers 50.
    const float offer = static_cast<float>(amountToUse) * static_cast<float>(unitAmount());
    const float amountTaken = applyDamage::getHealthAmountToPick(receiver, offer);
    int units = 0;
    // With useOnlyAmountNeeded off, the use goes through even when nothing could be taken, side
    // effects included; with it on, such a use reports 0 units.
    if (!useOnlyAmountNeeded || amountTaken > 0) {
        applyDamage::setHeal(amountTaken, receiver);
        units = unitsUsed(amountToUse, amountTaken, offer);
        checkExternalElementsOnUseInventoryObject(receiver);
        if (showDebugPrint)
            engine::Debug::log("health refilled " + std::to_string(amountTaken) + ", units used " +
                               std::to_string(units));
    }
    // The inventory is looked up after the healing, so a character without one still heals the
    // receiver.
    inventoryManager* inventory = QRN_Utils::getInventoryManagerFromCharacter(currentPlayer);
    if (!inventory) return;
    inventory->setUseObjectWithNewBehaviorResult(units);
    if (closeInventoryOnObjectUsed && units > 0 && inventory->isInventoryMenuOpened())
        inventory->openOrCloseInventory(false);
}

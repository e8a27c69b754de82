/*
 * Turns the inventory into one yes or no: the item records, the empty test and the weapon test
 * must all pass. With no records and both tests off, any character that has an inventory passes.
 */
#include "src/core/events/QRNInventoryConditionSystem.h"

#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/inventory/inventoryManager.h"

void QRNInventoryConditionSystem::checkIfConditionComplete() {
    checkIfConditionCompleteAndReturnResult();
}

bool QRNInventoryConditionSystem::checkIfConditionCompleteAndReturnResult() {
    if (!checkIfPlayerAssigned()) return false;
    const bool result = checkConditionResult();
    setConditionResult(result);
    return result;
}

bool QRNInventoryConditionSystem::checkConditionResult() {
    auto* registry =
        currentPlayer ? currentPlayer->getComponent<playerComponentsManager>() : nullptr;
    inventoryManager* inventory = registry ? registry->mainInventoryManager.get() : nullptr;
    // Without an inventory the answer is no, even if the empty test is the only one on.
    if (!inventory) return false;
    // Records are asked in order; the first failing one ends the questions.
    for (const inventoryConditionInfo& record : inventoryConditionInfoList)
        if (!recordPasses(*inventory, record)) return false;
    if (checkIfInventoryIsEmpty && !inventory->isInventoryEmpty()) return false;
    // Here anyWeaponMustBeEquipped is the wanted state: false demands that no weapon is equipped,
    // rather than switching the test off.
    if (checkIfAnyWeaponIsEquipped &&
        inventory->isAnyInventoryWeaponEquipped() != anyWeaponMustBeEquipped)
        return false;
    return true;
}

bool QRNInventoryConditionSystem::recordPasses(inventoryManager& inventory,
                                               const inventoryConditionInfo& record) {
    // Returns before the equipped test, so a record with amount 0 ignores inventoryIsEquipped.
    if (record.inventoryAmount <= 0) return true;
    // An item not held answers -1, below any required amount.
    if (inventory.getInventoryObjectAmountByName(record.inventoryObjectName) <
        record.inventoryAmount)
        return false;
    // Reached only when enough items are held; holding 3 with 2 required passes the amount, then
    // equipping decides if it was asked for.
    return !record.inventoryIsEquipped ||
           inventory.checkIfInventoryObjectEquipped(record.inventoryObjectName);
}

/*
 * Answers questions about the character's items by scanning inventoryList afresh on each call, so
 * no count is cached and edits to the slots show at once. The three selection services here change
 * nothing, and the one that returns a value reports false.
 */
#include "src/items/inventoryManager.h"

// Selecting slots belongs to the inventory subsystem; until it is built those services are
// neutral. The queries answer from the slot list.
void inventoryManager::checkQuickAccessSlotToSelectByName(const std::string& objectOnSlotName) {}
bool inventoryManager::selectCurrentSlotWeaponIfAvailable() {
    return false;
}
void inventoryManager::selectFirstGeneralWeaponAvailable() {}
// Slots of 3 and 2 units under one name give 5. A matching slot with 0 units gives -1, the same as
// no match, so test for a positive result.
int inventoryManager::getInventoryObjectAmountByName(const std::string& inventoryObjectName) {
    int total = 0;
    for (const inventoryInfo& slot : inventoryList)
        if (slot.Name == inventoryObjectName) total += slot.amount;
    return total == 0 ? -1 : total;
}

bool inventoryManager::checkIfInventoryObjectEquipped(const std::string& objectName) {
    for (const inventoryInfo& slot : inventoryList)
        if (slot.Name == objectName && slot.isEquipped) return true;
    return false;
}

// Looks at amounts, not at the list's length: a list full of slots with amount 0 counts as empty.
bool inventoryManager::isInventoryEmpty() {
    for (const inventoryInfo& slot : inventoryList)
        if (slot.amount >= 1) return false;
    return true;
}

bool inventoryManager::isAnyInventoryWeaponEquipped() {
    for (const inventoryInfo& slot : inventoryList)
        if (slot.isWeapon && slot.isEquipped) return true;
    return false;
}

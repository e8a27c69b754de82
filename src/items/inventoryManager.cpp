#include "src/items/inventoryManager.h"

// The inventory belongs to the inventory subsystem; until it is built these services are
// neutral: nothing is selected and the inventory is empty.
void inventoryManager::checkQuickAccessSlotToSelectByName(const std::string& objectOnSlotName) {}
bool inventoryManager::selectCurrentSlotWeaponIfAvailable() {
    return false;
}
void inventoryManager::selectFirstGeneralWeaponAvailable() {}
int inventoryManager::getInventoryObjectAmountByName(const std::string& inventoryObjectName) {
    return -1;
}

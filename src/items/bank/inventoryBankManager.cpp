/*
 * Fills a bank's stock from a list of catalog references at the start, then passes additions,
 * counts and removals by name on to the shared stock operations. The references are read once, in
 * start, so a replacement list has to be set before that.
 */
#include "src/items/bank/inventoryBankManager.h"

#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryStockOperations.h"

void inventoryBankManager::start() {
    // Every reference that names a catalog record, whatever its add-to-list flag says.
    for (const inventoryListElement& reference : inventoryListManagerList) {
        inventoryInfo copy;
        if (inventoryStockOperations::copyFromReference(mainInventoryManager.get(), reference,
                                                        copy))
            bankInventoryList.push_back(copy);
    }
}

// Replaces the references and leaves bankInventoryList alone; a call after start does not change
// the stock.
void inventoryBankManager::setNewInventoryListManagerList(
    const std::vector<inventoryListElement>& newList) {
    inventoryListManagerList = newList;
}

// Adding is given the catalog as well as the stock, while counting and removing work on the stock
// alone.
void inventoryBankManager::addInventoryObjectByName(const std::string& objectName,
                                                    int amountToAdd) {
    inventoryStockOperations::addByName(bankInventoryList, mainInventoryManager.get(), objectName,
                                        amountToAdd);
}

int inventoryBankManager::getInventoryObjectAmountByName(
    const std::string& inventoryObjectName) const {
    return inventoryStockOperations::amountByName(bankInventoryList, inventoryObjectName);
}

void inventoryBankManager::removeObjectAmountFromInventory(const std::string& objectName,
                                                           int amountToRemove) {
    inventoryStockOperations::removeByName(bankInventoryList, objectName, amountToRemove);
}

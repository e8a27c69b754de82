/*
 * Reads catalog records by index or name and applies amounts to a stock list. Records enter a
 * stock as copies of catalog records, so later changes leave the catalog alone. Amount changes are
 * made in place on the stock's record objects and so show in other lists that share them.
 */
#include "src/items/inventory/inventoryStockOperations.h"

#include "src/items/inventory/inventoryListElement.h"
#include "src/items/inventory/inventoryListManager.h"

const inventoryInfo* inventoryStockOperations::catalogRecordAt(const inventoryListManager* catalog,
                                                               int categoryIndex,
                                                               int elementIndex) {
    // Each index is checked before it is used. The returned pointer refers into the catalog's own
    // list and lasts only as long as that list is not resized.
    if (!catalog || categoryIndex < 0 || elementIndex < 0) return nullptr;
    const auto& categories = catalog->inventoryCategoryInfoList;
    if (static_cast<size_t>(categoryIndex) >= categories.size()) return nullptr;
    const auto& records = categories[static_cast<size_t>(categoryIndex)].inventoryList;
    if (static_cast<size_t>(elementIndex) >= records.size()) return nullptr;
    return &records[static_cast<size_t>(elementIndex)];
}

bool inventoryStockOperations::copyFromReference(const inventoryListManager* catalog,
                                                 const inventoryListElement& reference,
                                                 inventoryInfo& copy) {
    const inventoryInfo* record =
        catalogRecordAt(catalog, reference.categoryIndex, reference.elementIndex);
    // On failure the caller's copy is left untouched.
    if (!record) return false;
    copy = inventoryInfo(record);
    copy.Name = record->Name;
    // A saved or authored amount below 0 would read as a debt; the stock holds none.
    copy.amount = reference.amount < 0 ? 0 : reference.amount;
    return true;
}

void inventoryStockOperations::addByName(inventoryStockList& stock, inventoryListManager* catalog,
                                         const std::string& objectName, int amountToAdd) {
    for (inventoryInfo& record : stock)
        if (record.Name == objectName) {
            // An existing record needs no catalog, so this works even when catalog is null.
            record.amount += amountToAdd;
            return;
        }
    if (!catalog) return;
    const inventoryInfo* source = catalog->getInventoryInfoFromName(objectName);
    if (!source) return;
    inventoryInfo copy(source);
    copy.Name = source->Name;
    copy.amount = amountToAdd;
    stock.push_back(copy);
}

int inventoryStockOperations::amountByName(const inventoryStockList& stock,
                                           const std::string& objectName) {
    if (stock.empty()) return -1;
    // Records of 3 and 4 under one name give 7. A name that is absent and one whose amounts sum to
    // 0 both answer -1.
    long long total = 0;
    for (const inventoryInfo& record : stock)
        if (record.Name == objectName) total += record.amount;
    return total > 0 ? static_cast<int>(total) : -1;
}

void inventoryStockOperations::removeByName(inventoryStockList& stock,
                                            const std::string& objectName, int amountToRemove) {
    for (size_t i = 0; i < stock.size(); ++i)
        if (stock[i].Name == objectName) {
            stock[i].amount -= amountToRemove;
            // Taking 2 from 5 leaves 3; taking 5 from 2 leaves -3 and the record goes. The
            // shortfall is not taken from a later record of the same name. Erasing drops only this
            // list's share of the record.
            if (stock[i].amount < 1) stock.erase(i);
            return;
        }
}

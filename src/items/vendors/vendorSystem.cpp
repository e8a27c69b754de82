/*
 * Builds the playable stock once, in start(): each entry switched on in the starting list is
 * copied from the catalog, then given its prices, infinite flag, level limit and spawn setting.
 * Replacing the starting list later does not rebuild the stock; setVendorInventoryList swaps the
 * stock itself.
 */
#include "src/items/vendors/vendorSystem.h"

#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryStockOperations.h"

void vendorSystem::start() {
    for (const inventoryListElement& reference : inventoryListManagerList) {
        if (!reference.addObjectToList) continue;
        inventoryInfo copy;
        if (!inventoryStockOperations::copyFromReference(mainInventoryManager.get(), reference,
                                                         copy))
            continue;
        const inventoryInfo* record = inventoryStockOperations::catalogRecordAt(
            mainInventoryManager.get(), reference.categoryIndex, reference.elementIndex);
        // The factors multiply the catalog's prices, not the entry's own: a catalog price of 200
        // with a factor of 0.5 gives 100, and a factor left at 0 gives 0.
        if (useGeneralBuyPriceMultiplier) {
            copy.vendorPrice = record->vendorPrice * generalBuyPriceMultiplayerPercentage;
            copy.sellPrice = record->sellPrice * generalSellPriceMultiplayerPercentage;
        } else {
            copy.vendorPrice = reference.vendorPrice;
            copy.sellPrice = reference.sellPrice;
        }
        // One of the three switches is enough, so the vendor-wide one overrides entries with a
        // limited amount.
        copy.infiniteVendorAmountAvailable = infiniteVendorAmountAvailable ||
                                             reference.infiniteAmount ||
                                             reference.infiniteVendorAmountAvailable;
        if (reference.useMinLevelToBuy) {
            copy.useMinLevelToBuy = true;
            copy.minLevelToBuy = reference.minLevelToBuy;
        }
        copy.spawnObject = reference.spawnObject;
        vendorInventoryList.push_back(copy);
    }
}

void vendorSystem::setNewInventoryListManagerList(
    const std::vector<inventoryListElement>& newList) {
    inventoryListManagerList = newList;
}

void vendorSystem::setVendorInventoryList(const inventoryStockList& newVendorInventoryList) {
    inventoryStockList replacement;
    for (size_t i = 0; i < newVendorInventoryList.size(); ++i)
        replacement.pushShared(newVendorInventoryList.shared(i));
    vendorInventoryList = std::move(replacement);
}

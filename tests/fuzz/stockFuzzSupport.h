// Shared by the fuzz targets of the bank and vendor sections: a starting stock of the catalog's
// first items and what a stock loaded from any file may hold.
#pragma once

#include <cstddef>
#include <vector>

#include "src/items/inventory/inventoryListElement.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryStockList.h"
#include "tests/fuzz/courseSlotSection.h"

namespace fuzz {

// Up to three items of the catalog, two of each, so the slot saved has a stock to bend.
inline std::vector<inventoryListElement> catalogStartingStock(const inventoryListManager* catalog) {
    require(catalog != nullptr);
    std::vector<inventoryListElement> stock;
    const auto& categories = catalog->inventoryCategoryInfoList;
    for (std::size_t c = 0; c < categories.size() && stock.size() < 3; ++c)
        for (std::size_t e = 0; e < categories[c].inventoryList.size() && stock.size() < 3; ++e) {
            inventoryListElement reference;
            reference.Name = categories[c].inventoryList[e].Name;
            reference.inventoryObjectName = reference.Name;
            reference.amount = 2;
            reference.categoryIndex = static_cast<int>(c);
            reference.elementIndex = static_cast<int>(e);
            stock.push_back(reference);
        }
    require(!stock.empty());
    return stock;
}

// Every item of the stock is a catalog item of no negative amount.
inline void requireStockAsTheGameSaves(const inventoryStockList& stock) {
    for (const inventoryInfo& item : stock) require(!item.Name.empty() && item.amount >= 0);
}

}  // namespace fuzz

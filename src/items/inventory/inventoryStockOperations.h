// The by-name store operations that the shared bank, bank points and crafting stations share,
// on a stock of item records matched by exact name.
#pragma once

#include <string>

#include "src/items/inventory/inventoryStockList.h"

class inventoryListManager;
class inventoryListElement;

class inventoryStockOperations {
  public:
    // The catalog record that a starting reference names; null when the indices name none.
    static const inventoryInfo* catalogRecordAt(const inventoryListManager* catalog,
                                                int categoryIndex, int elementIndex);
    // A copy of the catalog record named by `reference`, with its name and the reference's
    // amount; false when the reference names no record.
    static bool copyFromReference(const inventoryListManager* catalog,
                                  const inventoryListElement& reference, inventoryInfo& copy);
    // Raises the first record of that name, or appends a copy of the catalog record of that
    // name; a name the catalog lacks adds nothing. No slot limit applies.
    static void addByName(inventoryStockList& stock, inventoryListManager* catalog,
                          const std::string& objectName, int amountToAdd);
    // The summed amount of the records of that name; -1 for an empty stock or a sum of 0 or
    // less.
    static int amountByName(const inventoryStockList& stock, const std::string& objectName);
    // Lowers the first record of that name; a record left below 1 leaves the stock.
    static void removeByName(inventoryStockList& stock, const std::string& objectName,
                             int amountToRemove);
};

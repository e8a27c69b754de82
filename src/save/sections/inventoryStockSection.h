// The common file work of the bank and vendor sections: one stock per slot, shared by every
// player (the first player record of a slot holds it).
#pragma once

#include <optional>
#include <string>

#include "src/save/records/persistanceInventoryListByPlayerInfo.h"
#include "src/save/system/saveGameInfo.h"

class inventoryStockSection : public saveGameInfo {
  protected:
    // Puts `record` into the slot of `path`: appended to a new or empty slot, otherwise as the
    // item list of its first player record. False when the disk refused the write.
    static bool writeStock(const std::string& path, int saveNumber,
                           persistanceInventoryListByPlayerInfo record, const char* section,
                           bool showDebugInfo);
    // The first player record of the first slot record with that number.
    static std::optional<persistanceInventoryListByPlayerInfo> readStock(const std::string& path,
                                                                         int saveNumber);
    // The fields every stock entry keeps, between a saved entry and a catalog element.
    template <typename From, typename To>
    static void copyStockEntry(const From& from, To& to) {
        to.Name = from.Name;
        to.amount = from.amount;
        to.infiniteAmount = from.infiniteAmount;
        to.categoryIndex = from.categoryIndex;
        to.elementIndex = from.elementIndex;
    }
};

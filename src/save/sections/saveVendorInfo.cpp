/*
 * Carries a vendor's stock between the running game and one save slot. Saving walks the vendor's
 * inventory, turns each item into a record with its prices, purchase level and spawn object, and
 * hands the whole set to the inherited stock writer. Loading runs the other way through
 * `persistanceInfoList`, repairs impossible prices on each entry, and then gives the finished list
 * to the vendor. Both directions first look the vendor up, and both do nothing further without
 * one.
 */
#include "src/save/sections/saveVendorInfo.h"

#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "src/items/inventory/inventoryStockOperations.h"
#include "src/items/vendors/vendorSystem.h"
#include "src/save/system/savedAmount.h"

// Searches the scene only while the reference is empty, so a vendor assigned beforehand is kept
// and later calls cost nothing.
void saveVendorInfo::getMainManager() {
    if (!mainVendorSystem) mainVendorSystem = engine::findObjectOfType<vendorSystem>();
}

void saveVendorInfo::saveGame(int saveNumber, int playerID, const std::string& path,
                              bool showDebugInfo, bool) {
    // The scene-change flag ends here: the content written is the same for either kind of save.
    saveGameContent(saveNumber, playerID, path, showDebugInfo, false);
}

void saveVendorInfo::loadGame(int saveNumberToLoad, int playerID, const std::string& path,
                              bool showDebugInfo) {
    loadGameContent(saveNumberToLoad, playerID, path, showDebugInfo);
}

void saveVendorInfo::saveGameContent(int currentSaveNumber, int playerID, const std::string& path,
                                     bool showDebugInfo, bool) {
    // Reset before the early return below: a save with no vendor, or with the vendor's saving
    // switched off, counts as a success. A false left from an earlier save would otherwise make
    // the hub report this one as failed.
    lastWriteSucceeded = true;
    getMainManager();
    vendorSystem* vendor = mainVendorSystem.get();
    if (!vendor || !vendor->saveCurrentVendorInventoryToSaveFile) return;
    if (showDebugInfo) {
        engine::Debug::log("\n\n");
        engine::Debug::log("Saving vendor");
        engine::Debug::log("\n\n");
    }
    persistanceInventoryListByPlayerInfo record;
    record.playerID = playerID;
    // Saving reads `vendorInventoryList`, while loading fills `inventoryListManagerList`; a field
    // added to one direction has to be carried through the other as well.
    for (const inventoryInfo& item : vendor->vendorInventoryList) {
        persistanceInventoryObjectInfo saved;
        // The shared helper fills the fields common to stock entries; the vendor's own fields are
        // set by hand below, and loading mirrors them one by one.
        copyStockEntry(item, saved);
        saved.inventoryObjectName = item.Name;
        saved.vendorPrice = item.vendorPrice;
        saved.sellPrice = item.sellPrice;
        saved.infiniteVendorAmountAvailable = item.infiniteVendorAmountAvailable;
        saved.useMinLevelToBuy = item.useMinLevelToBuy;
        saved.minLevelToBuy = item.minLevelToBuy;
        saved.spawnObject = item.spawnObject;
        if (showDebugInfo) engine::Debug::log(saved.Name + " " + std::to_string(saved.amount));
        record.inventoryObjectList.push_back(std::move(saved));
    }
    lastWriteSucceeded =
        writeStock(path, currentSaveNumber, std::move(record), "VENDOR SYSTEM", showDebugInfo);
}

// The player ID is not used when loading: the stock is looked up by path and slot number alone.
void saveVendorInfo::loadGameContent(int saveNumberToLoad, int, const std::string& path,
                                     bool showDebugInfo) {
    getMainManager();
    if (!mainVendorSystem) return;
    if (showDebugInfo) {
        engine::Debug::log("\n\n");
        engine::Debug::log("Loading vendor");
    }
    // Emptied first, so a second load does not append to the first one's entries, and a slot
    // without stock ends with an empty list.
    persistanceInfoList.clear();
    if (auto stock = readStock(path, saveNumberToLoad))
        for (const persistanceInventoryObjectInfo& saved : stock->inventoryObjectList) {
            inventoryListElement element;
            copyStockEntry(saved, element);
            element.inventoryObjectName = saved.inventoryObjectName;
            element.vendorPrice = saved.vendorPrice;
            element.sellPrice = saved.sellPrice;
            element.infiniteVendorAmountAvailable = saved.infiniteVendorAmountAvailable;
            element.useMinLevelToBuy = saved.useMinLevelToBuy;
            element.minLevelToBuy = saved.minLevelToBuy;
            element.spawnObject = saved.spawnObject;
            // Has to follow the copies above, since it judges the entry's prices and finds the
            // catalog record by the entry's category and element index.
            keepPricesTheGameSaves(element, path);
            persistanceInfoList.push_back(std::move(element));
        }
    if (showDebugInfo) {
        engine::Debug::log("\n\n");
        engine::Debug::log("VENDOR SYSTEM");
        engine::Debug::log("Vendor Loaded in Save Number " + std::to_string(saveNumberToLoad));
        engine::Debug::log("Number of objects: " + std::to_string(persistanceInfoList.size()));
        for (const inventoryListElement& e : persistanceInfoList)
            engine::Debug::log("Object Name: " + e.Name + " Amount: " + std::to_string(e.amount));
    }
    loadInfoOnMainComponent();
}

// Treats the two prices and the level as one set. An entry with prices 12 and 5 and level 3
// returns untouched; with a sell price of -1 all three are replaced, even though 12 and 3 were
// fine.
void saveVendorInfo::keepPricesTheGameSaves(inventoryListElement& element,
                                            const std::string& path) const {
    // Zero passes, so an item saved as free stays free.
    const auto possible = [](float value) { return savedAmount::isPossible(value) && value >= 0; };
    if (possible(element.vendorPrice) && possible(element.sellPrice) &&
        possible(element.minLevelToBuy))
        return;
    // A price the game never writes (not a number, below 0) would sell the item for nothing or
    // pay the player to buy it: the item takes the catalog's prices and level.
    const vendorSystem* vendor = mainVendorSystem.get();
    const inventoryInfo* record = inventoryStockOperations::catalogRecordAt(
        vendor ? vendor->mainInventoryManager.get() : nullptr, element.categoryIndex,
        element.elementIndex);
    // Stands in when the catalog has no record for the indices, giving the defaults of a new
    // `inventoryInfo`. It is a named local because `own` may refer to it until the end of the
    // method.
    const inventoryInfo fresh;
    const inventoryInfo& own = record ? *record : fresh;
    // Logged before the assignments below, while the element still holds the refused values.
    engine::Debug::logWarning("WARNING: the save file " + path + " sells " + element.Name + " at " +
                              savedAmount::text(element.vendorPrice) + ", buys it at " +
                              savedAmount::text(element.sellPrice) + " from level " +
                              savedAmount::text(element.minLevelToBuy) +
                              ", which the game never saves; it takes the catalog's " +
                              savedAmount::text(own.vendorPrice) + ", " +
                              savedAmount::text(own.sellPrice) + " and " +
                              savedAmount::text(own.minLevelToBuy));
    element.vendorPrice = own.vendorPrice;
    element.sellPrice = own.sellPrice;
    element.minLevelToBuy = own.minLevelToBuy;
}

// Replaces the vendor's whole list rather than merging into it. When nothing was loaded, the
// vendor keeps the list it already has.
void saveVendorInfo::loadInfoOnMainComponent() {
    if (vendorSystem* vendor = mainVendorSystem.get())
        if (!persistanceInfoList.empty()) vendor->inventoryListManagerList = persistanceInfoList;
}

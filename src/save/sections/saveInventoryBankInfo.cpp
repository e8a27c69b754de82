/*
 * Saves the bank's stock to a slot and brings it back. A save walks the live bank's entries into a
 * record stamped with the player ID and passes it to writeStock. A load fills persistanceInfoList
 * from readStock, and loadInfoOnMainComponent then hands that list to the bank. Both directions
 * begin with getMainManager and do nothing more when it finds no bank.
 */
#include "src/save/sections/saveInventoryBankInfo.h"

#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "src/core/managers/mainManagerLookup.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/items/bank/inventoryBankManager.h"
#include "src/items/inventory/inventoryListManager.h"

// A bank already held is kept, so the lookup runs only while the reference is empty. The bank is
// reached through the inventory catalog, and the reference stays empty when there is no catalog or
// the catalog has no bank.
void saveInventoryBankInfo::getMainManager() {
    if (mainInventoryBankManager) return;
    inventoryListManager* catalog =
        findOrCreateMainManager<inventoryListManager>(inventoryListManager::getMainManagerName());
    if (catalog) mainInventoryBankManager = catalog->mainInventoryBankManager.get();
}

void saveInventoryBankInfo::saveGame(int saveNumber, int playerID, const std::string& path,
                                     bool showDebugInfo, bool) {
    saveGameContent(saveNumber, playerID, path, showDebugInfo, false);
}

void saveInventoryBankInfo::loadGame(int saveNumberToLoad, int playerID, const std::string& path,
                                     bool showDebugInfo) {
    loadGameContent(saveNumberToLoad, playerID, path, showDebugInfo);
}

void saveInventoryBankInfo::saveGameContent(int currentSaveNumber, int playerID,
                                            const std::string& path, bool showDebugInfo, bool) {
    // Set before the early return, so a save that is skipped does not keep the failure of an
    // earlier one.
    lastWriteSucceeded = true;
    getMainManager();
    inventoryBankManager* bank = mainInventoryBankManager.get();
    if (!bank || !bank->saveCurrentBankInventoryToSaveFile) return;
    if (showDebugInfo) {
        engine::Debug::log("\n\n");
        engine::Debug::log("Saving inventory bank");
    }
    persistanceInventoryListByPlayerInfo record;
    record.playerID = playerID;
    // The whole stock, empty entries included.
    for (const inventoryInfo& item : bank->bankInventoryList) {
        persistanceInventoryObjectInfo saved;
        copyStockEntry(item, saved);
        // The live entry calls this field Name and the record calls it inventoryObjectName, the
        // name the load reads it back under.
        saved.inventoryObjectName = item.Name;
        record.inventoryObjectList.push_back(std::move(saved));
    }
    lastWriteSucceeded =
        writeStock(path, currentSaveNumber, std::move(record), "INVENTORY BANK", showDebugInfo);
}

// The player ID is left unnamed because the stock is looked up by path and slot alone.
void saveInventoryBankInfo::loadGameContent(int saveNumberToLoad, int, const std::string& path,
                                            bool showDebugInfo) {
    getMainManager();
    if (!mainInventoryBankManager) return;
    if (showDebugInfo) {
        engine::Debug::log("\n\n");
        engine::Debug::log("Loading inventory bank");
    }
    // Cleared before the read, so a slot without stock leaves an empty list and not the entries of
    // the previous load.
    persistanceInfoList.clear();
    if (auto stock = readStock(path, saveNumberToLoad))
        for (const persistanceInventoryObjectInfo& saved : stock->inventoryObjectList) {
            inventoryListElement element;
            copyStockEntry(saved, element);
            element.inventoryObjectName = saved.inventoryObjectName;
            persistanceInfoList.push_back(std::move(element));
        }
    if (showDebugInfo) {
        engine::Debug::log("\n\n");
        engine::Debug::log("INVENTORY BANK");
        engine::Debug::log("Inventory Bank Loaded in Save Number " +
                           std::to_string(saveNumberToLoad));
        engine::Debug::log("Number of objects: " + std::to_string(persistanceInfoList.size()));
        for (const inventoryListElement& e : persistanceInfoList)
            engine::Debug::log("Object Name: " + e.Name + " Amount: " + std::to_string(e.amount));
    }
    loadInfoOnMainComponent();
}

// An empty list leaves the bank as it is, while a list of 3 entries replaces whatever the bank's
// list held with those 3. The list is copied, so this section keeps its own.
void saveInventoryBankInfo::loadInfoOnMainComponent() {
    if (inventoryBankManager* bank = mainInventoryBankManager.get())
        if (!persistanceInfoList.empty()) bank->inventoryListManagerList = persistanceInfoList;
}

// The save section of the bank's stock, per slot, in its own file.
#pragma once

#include <string>
#include <vector>

#include "src/items/inventory/inventoryListElement.h"
#include "src/save/sections/inventoryStockSection.h"

class inventoryBankManager;

class saveInventoryBankInfo : public inventoryStockSection {
  public:
    // Empty until getMainManager finds the bank; saving and loading both call that first.
    Ref<::inventoryBankManager> mainInventoryBankManager;
    std::string mainInventoryManagerName = "Main Inventory Manager";
    // The entries of the last load, refilled from empty each time and kept after they are copied
    // to the bank.
    std::vector<inventoryListElement> persistanceInfoList;

    void saveGame(int saveNumber, int playerID, const std::string& currentSaveDataPath,
                  bool showDebugInfo, bool savingGameToChangeScene) override;
    void loadGame(int saveNumberToLoad, int playerID, const std::string& currentSaveDataPath,
                  bool showDebugInfo) override;
    void saveGameContent(int currentSaveNumber, int playerID,
                         const std::string& currentSaveDataPath, bool showDebugInfo,
                         bool savingGameToChangeScene);
    void loadGameContent(int saveNumberToLoad, int playerID, const std::string& currentSaveDataPath,
                         bool showDebugInfo);
    // Needs mainInventoryBankManager and persistanceInfoList to be filled already, as
    // loadGameContent does; with either one empty it changes nothing.
    void loadInfoOnMainComponent();
    void getMainManager();
};

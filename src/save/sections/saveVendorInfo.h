// The save section of a vendor's stock with its prices, per slot, in its own file.
#pragma once

#include <string>
#include <vector>

#include "src/items/inventory/inventoryListElement.h"
#include "src/save/sections/inventoryStockSection.h"

class vendorSystem;

class saveVendorInfo : public inventoryStockSection {
  public:
    Ref<::vendorSystem> mainVendorSystem;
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
    void loadInfoOnMainComponent();
    void getMainManager();

  private:
    // A loaded entry whose prices or level are no numbers of 0 or more takes the catalog's.
    void keepPricesTheGameSaves(inventoryListElement& element, const std::string& path) const;
};

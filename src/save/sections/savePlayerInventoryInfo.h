// The save section of a character's inventory: its items, slot count and the weapon last carried,
// per slot and player, in its own file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "src/items/inventory/inventoryListElement.h"
#include "src/save/records/persistanceInventoryListBySaveSlotInfo.h"
#include "src/save/system/saveGameInfo.h"

class inventoryManagerInfo;

class savePlayerInventoryInfo : public saveGameInfo {
  public:
    Ref<::inventoryManagerInfo> mainInventoryManager;
    std::vector<inventoryListElement> persistanceInfoList;
    // The inventory's own values read from a save, handed over with the list.
    struct savedValues {
        int slotAmount = -1;
        bool infiniteSlots = false;
        std::string lastWeaponName;
    };
    std::optional<savedValues> pendingValues;
    // A slot count past this is refused on load: far above any inventory the game gives, and
    // the inventory fills every slot counted with an empty one.
    static constexpr int maxSlotAmount = 1024;

    void saveGame(int saveNumber, int playerID, const std::string& currentSaveDataPath,
                  bool showDebugInfo, bool savingGameToChangeScene) override;
    void loadGame(int saveNumberToLoad, int playerID, const std::string& currentSaveDataPath,
                  bool showDebugInfo) override;
    void initializeValuesOnComponent() override { loadInfoOnMainComponent(); }

    void saveGameContent(int currentSaveNumber, int playerID,
                         const std::string& currentSaveDataPath, bool showDebugInfo,
                         bool savingGameToChangeScene);
    void loadGameContent(int saveNumberToLoad, int playerID, const std::string& currentSaveDataPath,
                         bool showDebugInfo);
    persistanceInventoryListByPlayerInfo getPersistanceList(int playerID, bool showDebugInfo);
    void loadInfoOnMainComponent();
    // Keeps the live inventory as the pending list, for a level change; nothing is written.
    void saveCurrentInventoryToMemory();
    // Asks the inventory to set itself up from its defaults (a public hook; no caller).
    void initializeValues();
};

// The save section of the player's fire weapons: per slot and player, every weapon of the
// weapons manager by position, whether it is enabled and current, and its ammunition.
#pragma once

#include <string>
#include <vector>

#include "src/save/records/persistanceWeaponInfo.h"
#include "src/save/system/saveGameInfo.h"

class playerWeaponsManager;

class savePlayerWeaponsInfo : public saveGameInfo {
  public:
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    std::vector<persistanceWeaponInfo> persistanceInfoList;

    void saveGame(int saveNumber, int playerID, const std::string& currentSaveDataPath,
                  bool showDebugInfo, bool savingGameToChangeScene) override;
    void loadGame(int saveNumberToLoad, int playerID, const std::string& currentSaveDataPath,
                  bool showDebugInfo) override;
    void initializeValuesOnComponent() override { initializeValues(); }

    void saveGameContent(int currentSaveNumber, int playerID,
                         const std::string& currentSaveDataPath, bool showDebugInfo);
    void loadGameContent(int saveNumberToLoad, int playerID, const std::string& currentSaveDataPath,
                         bool showDebugInfo);
    persistanceWeaponListByPlayerInfo getPersistanceList(int playerID, bool showDebugInfo);
    void loadInfoOnMainComponent();
    // The weapons manager sets its weapons up from their own state.
    void initializeValues();

  private:
    // The file the pending records came from, named in the warnings of their apply.
    std::string loadedFrom;
};

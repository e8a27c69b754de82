// The save section of the player's stats: per slot and player, each stat's base value (without
// its extra), its extra and its flag, by position in the stats system's list. Experience and
// level live in stats, so they travel with a slot and across levels.
#pragma once

#include <string>
#include <vector>

#include "src/save/records/persistanceStatInfo.h"
#include "src/save/system/saveGameInfo.h"

class playerStatsSystem;

class saveStatsInfo : public saveGameInfo {
  public:
    // Found by a scene search when unset.
    Ref<playerStatsSystem> mainPlayerStatsSystem;
    std::vector<persistanceStatInfo> persistanceInfoList;
    // Set by the first apply of a load; from then on the set-up of `initializeValues` is skipped.
    bool valuesInitializedOnLoad = false;

    void saveGame(int saveNumber, int playerID, const std::string& currentSaveDataPath,
                  bool showDebugInfo, bool savingGameToChangeScene) override;
    void loadGame(int saveNumberToLoad, int playerID, const std::string& currentSaveDataPath,
                  bool showDebugInfo) override;
    void initializeValuesOnComponent() override { initializeValues(); }

    void saveGameContent(int currentSaveNumber, int playerID,
                         const std::string& currentSaveDataPath, bool showDebugInfo);
    void loadGameContent(int saveNumberToLoad, int playerID, const std::string& currentSaveDataPath,
                         bool showDebugInfo);
    persistancePlayerStatInfo getPersistanceList(int playerID, bool showDebugInfo);
    void loadInfoOnMainComponent(bool showDebugInfo);
    playerStatsSystem* getMainManager();
    // Clears the system's loading flag and, until a load has applied, sets it up from defaults.
    void initializeValues();

  private:
    // The file the pending records came from, named in the warnings of their apply.
    std::string loadedFrom;
};

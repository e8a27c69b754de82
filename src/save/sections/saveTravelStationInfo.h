// The save section of the travel stations a character has found: their addresses, in the order
// found, per slot and player, in its own file.
#pragma once

#include <string>
#include <vector>

#include "src/save/records/persistanceTravelStationInfo.h"
#include "src/save/system/saveGameInfo.h"

class travelStationUISystem;

class saveTravelStationInfo : public saveGameInfo {
  public:
    Ref<::travelStationUISystem> mainTravelStationUISystem;
    std::vector<persistanceTravelStationInfo> persistanceInfoList;

    void saveGame(int saveNumber, int playerID, const std::string& currentSaveDataPath,
                  bool showDebugInfo, bool savingGameToChangeScene) override;
    void loadGame(int saveNumberToLoad, int playerID, const std::string& currentSaveDataPath,
                  bool showDebugInfo) override;
    void initializeValuesOnComponent() override;
};

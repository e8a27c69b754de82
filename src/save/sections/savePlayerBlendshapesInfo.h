// The save section of a character's appearance: per slot and player, the blend-shape values by
// name and the accessories worn. It can share one record between every slot and player (the
// appearance chosen once on the home menu).
#pragma once

#include <string>
#include <vector>

#include "src/save/records/persistanceBlendshapesInfo.h"
#include "src/save/system/saveGameInfo.h"

class characterCustomizationBlendshapesInfo;

class savePlayerBlendshapesInfo : public saveGameInfo {
  public:
    Ref<characterCustomizationBlendshapesInfo> mainCharacterCustomizationBlendshapesHelper;
    std::vector<persistanceBlendshapesInfo> persistanceInfoList;
    // The accessories of the loads so far: loads append to it.
    std::vector<std::string> accessoriesList;

    void saveGame(int saveNumber, int playerID, const std::string& currentSaveDataPath,
                  bool showDebugInfo, bool savingGameToChangeScene) override;
    void loadGame(int saveNumberToLoad, int playerID, const std::string& currentSaveDataPath,
                  bool showDebugInfo) override;
    void initializeValuesOnComponent() override { initializeValues(); }

    void saveGameContent(int currentSaveNumber, int playerID,
                         const std::string& currentSaveDataPath, bool showDebugInfo);
    void loadGameContent(int saveNumberToLoad, int playerID, const std::string& currentSaveDataPath,
                         bool showDebugInfo);
    persistancePlayerBlendshapesInfo getPersistanceList(int playerID, bool showDebugInfo);
    void loadInfoOnMainComponent();
    void initializeValues();
};

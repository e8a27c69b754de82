// The save section of the player's skills: per slot and player, every skill's state, by
// position (category by category, skill by skill) in the skills system.
#pragma once

#include <string>
#include <vector>

#include "src/save/records/persistanceCategorySkillInfo.h"
#include "src/save/system/saveGameInfo.h"

class playerSkillsSystem;

class saveSkillsInfo : public saveGameInfo {
  public:
    // Found by a scene search when unset.
    Ref<playerSkillsSystem> mainPlayerSkillsSystem;
    std::vector<persistanceCategorySkillInfo> persistanceInfoList;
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
    persistancePlayerCategorySkillInfo getPersistanceList(int playerID, bool showDebugInfo);
    void loadInfoOnMainComponent(bool showDebugInfo);
    playerSkillsSystem* getMainManager();
    // Clears the system's loading flag and, until a load has applied, sets it up from defaults.
    void initializeValues();

  private:
    // The file the pending records came from, named in the warnings of their apply.
    std::string loadedFrom;
};

// The save section of the player's mission log: per slot and player, the state of every mission
// in the log. On load a mission found in the scene restores, resumes or completes itself; one
// that lives in another scene comes back as a log entry with its texts and flags.
#pragma once

#include <string>
#include <vector>

#include "src/progression/missions/objectiveLogSystem.h"
#include "src/save/records/persistancePlayerMissionsListBySaveSlotInfo.h"
#include "src/save/system/saveGameInfo.h"

class saveMissionsInfo : public saveGameInfo {
  public:
    Ref<objectiveLogSystem> mainObjectiveLogSystem;
    // The missions waiting to be applied: filled by a load or a snapshot.
    std::vector<persistanceMissionInfo> persistanceInfoList;
    // The debug flag of the last load, for the apply step.
    bool showCurrentDebugInfo = false;

    void saveGame(int saveNumber, int playerID, const std::string& currentSaveDataPath,
                  bool showDebugInfo, bool savingGameToChangeScene) override;
    void loadGame(int saveNumberToLoad, int playerID, const std::string& currentSaveDataPath,
                  bool showDebugInfo) override;
    void initializeValuesOnComponent() override { loadInfoOnMainComponent(); }

    void saveGameContent(int currentSaveNumber, int playerID,
                         const std::string& currentSaveDataPath, bool showDebugInfo);
    void loadGameContent(int saveNumberToLoad, int playerID, const std::string& currentSaveDataPath,
                         bool showDebugInfo);
    // This player's record built from the live mission log.
    persistancePlayerMissionInfo getPersistanceList(int playerID, bool showDebugInfo);
    void loadInfoOnMainComponent();
    // Keeps the log's missions as the pending list, for a level change; nothing is written.
    void saveCurrentMissionsToMemory();
    // The log: the scene reference, else an active one, else the first loaded one of a valid
    // scene; null (with a warning) when there is none.
    objectiveLogSystem* getMainManager();
    void initializeValues();

    static persistanceMissionInfo recordOf(const objectiveLogSystem::objectiveSlotInfo& slot);
    static void showDetailedDebugInfo(const persistanceMissionInfo& mission);
};

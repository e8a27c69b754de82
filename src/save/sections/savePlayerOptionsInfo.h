// The save section of the player's options: per slot and player, every option's values; and a
// quick save of the current options in a JSON file of the persistent data folder, written at
// every option change and read when the section is created, so options survive without a slot.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "src/save/records/persistanceOptionsInfo.h"
#include "src/save/system/saveGameInfo.h"

class playerOptionsEditorInfo;

class savePlayerOptionsInfo : public saveGameInfo {
  public:
    // The quick save's root record.
    struct quickAutoSaveInfo {
        std::vector<persistanceOptionsInfo> optionsList;
        ENGINE_JSON_RECORD(quickAutoSaveInfo, optionsList)
    };

    Ref<playerOptionsEditorInfo> mainPlayerOptionsEditorSystem;
    bool useQuickAutoSaveFile = true;
    bool loadQuickAutoSaveOnStart = true;
    std::string quickAutoSaveFileName = "playerOptionsAutoSave.json";
    bool showQuickAutoSaveDebug = false;
    std::vector<persistanceOptionsInfo> persistanceInfoList;

    void awake() override;
    void saveGame(int saveNumber, int playerID, const std::string& currentSaveDataPath,
                  bool showDebugInfo, bool savingGameToChangeScene) override;
    void loadGame(int saveNumberToLoad, int playerID, const std::string& currentSaveDataPath,
                  bool showDebugInfo) override;

    void saveGameContent(int currentSaveNumber, int playerID,
                         const std::string& currentSaveDataPath, bool showDebugInfo,
                         bool savingGameToChangeScene);
    void loadGameContent(int saveNumberToLoad, int playerID, const std::string& currentSaveDataPath,
                         bool showDebugInfo);
    persistancePlayerOptionsInfo getPersistanceList(int playerID, bool showDebugInfo);
    void loadInfoOnMainComponent();

    // The quick save, in the persistent data folder.
    std::string quickAutoSavePath() const;
    void loadQuickAutoSaveContent();
    void saveQuickAutoSaveContentFromCurrentOptions();

    void showDetailedDebugInfo();
    // The readable dump after a save (`loadingFile` false) or a load, in the game's data folder.
    void writeDetailedDebugInfo(bool loadingFile);

  private:
    // The frame-rate option takes the limit the frame-rate limiter keeps in the preferences.
    void applyFrameRatePriority(playerOptionsEditorInfo& editor);

    std::unordered_map<std::string, int> _optionIndexCache;
};

// The save section of the dialog contents: for every content of the scene's dialog manager, its
// ID, scene and next conversation, per slot and player, in its own file. A save replaces only
// the current scene's entries, so the file gathers every scene's progress; loading gives each
// of the current scene's saved conversation indices back to the content the manager finds by ID
// and scene.
#pragma once

#include <string>
#include <vector>

#include "src/progression/dialog/persistanceDialogContentInfo.h"
#include "src/save/system/saveGameInfo.h"

class dialogManager;

class saveDialogInfo : public saveGameInfo {
  public:
    Ref<::dialogManager> mainDialogManager;
    std::vector<persistanceDialogContentInfo> persistanceInfoList;
    // The player record the last load found, every scene's entries; kept, not read again.
    persistancePlayerDialogContentInfo temporalPersistancePlayerDialogContentInfo;

    void saveGame(int saveNumber, int playerID, const std::string& currentSaveDataPath,
                  bool showDebugInfo, bool savingGameToChangeScene) override;
    void loadGame(int saveNumberToLoad, int playerID, const std::string& currentSaveDataPath,
                  bool showDebugInfo) override;
    void initializeValuesOnComponent() override;

  private:
    // The manager named "Dialog Manager": the registered one, else one made by name, else one
    // found in the scene.
    dialogManager* manager();
};

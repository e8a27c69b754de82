// The base of every save section: a component beside the character's save hub that writes,
// reads and initialises one kind of saved state. On its own it does nothing.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class saveGameInfo : public engine::Behaviour {
  public:
    bool gameSavedOnHomeMenu = false;
    bool ignorePlayerIDOnSaveLoadInfo = false;
    bool ignoreSaveNumberOnSaveLoadInfo = false;
    int saveNumberToIgnoreSaveLoadInfo = -1;
    bool saveInfoOnRegularTxtFile = false;
    std::string saveInfoOnRegulaFileName;
    std::string loadInfoOnRegulaFileName;

    virtual void saveGame(int saveNumber, int playerID, const std::string& currentSaveDataPath,
                          bool showDebugInfo, bool savingGameToChangeScene) {}
    virtual void loadGame(int saveNumberToLoad, int playerID,
                          const std::string& currentSaveDataPath, bool showDebugInfo) {}
    virtual void saveGameFromEditor(int saveNumber, int playerID,
                                    const std::string& currentSaveDataPath, bool showDebugInfo) {}
    virtual void initializeValuesOnComponent() {}

    // False after a save whose file the disk refused; the section's old file is then kept.
    bool lastWriteSucceeded = true;
};

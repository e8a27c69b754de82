/*
 * Runs the character's save sections by walking saveInfoList in order and passing each linked
 * section the slot, the player number and a file path. Loading and initialising visit the whole
 * list, while the editor save stops at one named entry. The folder given to a load is kept and
 * used again by that save.
 */
#include "src/save/saveGameSystem.h"

#include "engine/core/debug.h"
#include "src/character/playerController.h"
#include "src/save/saveGameInfo.h"

// Player number 0 stands in when no controller is linked.
int saveGameSystem::currentPlayerID() const {
    return mainPlayerController ? mainPlayerController->playerID : 0;
}

void saveGameSystem::checkGameInfoToLoad(int lastSaveNumber, const std::string& currentSaveDataPath,
                                         const std::string& extraFileString) {
    // The parameter hides the member of the same name, hence the explicit this.
    // saveGameInfoFromEditor builds its path from the stored copy.
    this->currentSaveDataPath = currentSaveDataPath;
    const bool logLoad = showDebugInfo && !ignoreShowDebugInfoOnLoad;
    for (const saveInfo& entry : saveInfoList) {
        if (!entry.loadInfoEnabled) continue;
        if (logLoad)
            engine::Debug::log("Loading data for " + entry.Name +
                               " from slot: " + std::to_string(lastSaveNumber));
        // The path is plain concatenation, so the folder must bring its own separator: "saves/" +
        // "weapons" + "_1" gives "saves/weapons_1".
        if (saveGameInfo* section = entry.mainSaveGameInfo.get())
            section->loadGame(lastSaveNumber, currentPlayerID(),
                              currentSaveDataPath + entry.saveFileName + extraFileString,
                              entry.showDebugInfo && !ignoreShowDebugInfoOnLoad);
    }
}

void saveGameSystem::checkComponentsToInitialize() {
    for (const saveInfo& entry : saveInfoList) {
        if (entry.showDebugInfo && !ignoreShowDebugInfoOnLoad)
            engine::Debug::log("Initializing values on " + entry.Name);
        if (saveGameInfo* section = entry.mainSaveGameInfo.get())
            section->initializeValuesOnComponent();
    }
}

void saveGameSystem::saveGameInfoFromEditor(int saveNumberToSave, const std::string& infoTypeName,
                                            const std::string& extraFileString) {
    for (const saveInfo& entry : saveInfoList) {
        // A disabled entry does not end the search, so a later enabled entry with the same name
        // can still be saved.
        if (entry.Name != infoTypeName || !entry.saveInfoEnabled) continue;
        if (saveGameInfo* section = entry.mainSaveGameInfo.get())
            section->saveGameFromEditor(saveNumberToSave, currentPlayerID(),
                                        currentSaveDataPath + entry.saveFileName + extraFileString,
                                        entry.showDebugInfo && !ignoreShowDebugInfoOnSave);
        return;
    }
}

void saveGameSystem::saveGameWhenReturningHomeMenu() {
    // The checkpoint save writes the master slot list, which arrives with the save system.
}

// Reloading the newest checkpoint save, for the checkpoints' death handling, and loading the
// newest scene-change save, for travel between levels.
#include "engine/core/debug.h"
#include "src/save/system/saveGameSystem.h"

void saveGameSystem::reloadLastCheckpoint() {
    startGameSystem();
    const std::vector<saveStationInfo>& list = currentSaveList();
    const saveStationInfo* newest = nullptr;
    for (const saveStationInfo& save : list)
        if (save.isCheckpointSave && (!newest || save.saveDate.ticks() > newest->saveDate.ticks()))
            newest = &save;
    if (!newest) return;
    const int slot = newest->saveNumber;
    if (showDebugInfo)
        engine::Debug::log("Reloading the checkpoint save of slot " + std::to_string(slot));
    ensureSaveSlotExists(slot);
    selectSaveSlot(slot);
    currentButtonIndex = slot;
    currentButtonSelected = true;
    canLoad = true;
    loadGame();
}

void saveGameSystem::activateAutoLoad() {
    startGameSystem();
    checkComponentsToInitialize();
    const std::vector<saveStationInfo>& list = currentSaveList();
    const saveStationInfo* newest = nullptr;
    for (const saveStationInfo& save : list)
        if (save.savingGameToChangeScene &&
            (!newest || save.saveDate.ticks() > newest->saveDate.ticks()))
            newest = &save;
    if (!newest) return;
    const int slot = newest->saveNumber;
    ensureSaveSlotExists(slot);
    selectSaveSlot(slot);
    currentButtonIndex = slot;
    currentButtonSelected = true;
    canLoad = true;
    loadGame();
    // The sections read the slot again a moment later, when the scene change has not taken
    // this hub away yet.
    startTask(reloadSectionsAfterAutoLoad());
}

engine::Task saveGameSystem::reloadSectionsAfterAutoLoad() {
    co_await engine::WaitForSeconds{0.2f};
    checkGameInfoToLoad(currentButtonIndex, currentSaveDataPath, sectionSuffix());
}

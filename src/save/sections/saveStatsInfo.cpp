#include "src/save/sections/saveStatsInfo.h"

#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "src/progression/playerStatsSystem.h"
#include "src/save/system/saveFileStore.h"
#include "src/save/system/saveSectionSlots.h"

namespace {

void debugLine(bool show, const std::string& line) {
    if (show) engine::Debug::log(line);
}

const char* trueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void saveStatsInfo::saveGame(int saveNumber, int playerID, const std::string& currentSaveDataPath,
                             bool showDebugInfo, bool) {
    saveGameContent(saveNumber, playerID, currentSaveDataPath, showDebugInfo);
}

void saveStatsInfo::loadGame(int saveNumberToLoad, int playerID,
                             const std::string& currentSaveDataPath, bool showDebugInfo) {
    loadGameContent(saveNumberToLoad, playerID, currentSaveDataPath, showDebugInfo);
}

playerStatsSystem* saveStatsInfo::getMainManager() {
    if (playerStatsSystem* stats = mainPlayerStatsSystem.get()) return stats;
    mainPlayerStatsSystem = engine::findObjectOfType<playerStatsSystem>();
    return mainPlayerStatsSystem.get();
}

void saveStatsInfo::initializeValues() {
    playerStatsSystem* stats = getMainManager();
    if (!stats) return;
    stats->isLoadingGame = false;
    if (!valuesInitializedOnLoad) stats->initializeStatsValues();
}

persistancePlayerStatInfo saveStatsInfo::getPersistanceList(int playerID, bool) {
    persistancePlayerStatInfo record;
    record.playerID = playerID;
    playerStatsSystem* stats = getMainManager();
    if (!stats) return record;
    for (const playerStatsSystem::statInfo& stat : stats->statInfoList) {
        persistanceStatInfo saved;
        saved.extraCurrentValue = stat.extraCurrentValue;
        saved.currentBoolState = stat.currentBoolState;
        saved.currentValue = stat.currentValue;
        // Only the base value is kept: the extra is given again by whatever granted it.
        if (stat.extraCurrentValue > 0) {
            saved.currentValue = stat.currentValue - stat.extraCurrentValue;
            if (saved.currentValue < 0) saved.currentValue = 0;
        }
        record.statsList.push_back(saved);
    }
    return record;
}

void saveStatsInfo::saveGameContent(int currentSaveNumber, int playerID,
                                    const std::string& currentSaveDataPath, bool showDebugInfo) {
    lastWriteSucceeded = true;
    playerStatsSystem* stats = getMainManager();
    if (!stats || !stats->playerStatsActive || !stats->saveCurrentPlayerStatsToSaveFile) return;
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo, "Saving stats");
    persistancePlayerStatInfo record = getPersistanceList(playerID, showDebugInfo);
    const std::size_t count = record.statsList.size();
    std::vector<persistancePlayerStatsListBySaveSlotInfo> slots;
    saveFileStore::readListToRewrite(currentSaveDataPath, slots);
    const auto where = saveSectionSlots::putPlayerRecord(
        slots, currentSaveNumber, std::move(record),
        &persistancePlayerStatsListBySaveSlotInfo::playerStatsList,
        &persistancePlayerStatInfo::statsList);
    if (showDebugInfo) {
        engine::Debug::log("\n\n");
        engine::Debug::log("EXTRA INFO\n");
        engine::Debug::log("Number of stats: " + std::to_string(count));
        engine::Debug::log("Current Save Number " + std::to_string(currentSaveNumber));
        engine::Debug::log(std::string("Save Located ") + trueFalse(where.slotFound));
        engine::Debug::log(std::string("Player Located ") + trueFalse(where.playerFound));
        engine::Debug::log("Player ID " + std::to_string(playerID));
    }
    lastWriteSucceeded =
        saveFileStore::writeList(currentSaveDataPath, std::move(slots), where.slotIndex);
}

void saveStatsInfo::loadGameContent(int saveNumberToLoad, int playerID,
                                    const std::string& currentSaveDataPath, bool showDebugInfo) {
    playerStatsSystem* stats = getMainManager();
    if (!stats || !stats->playerStatsActive) return;
    if (!stats->saveCurrentPlayerStatsToSaveFile) {
        initializeValues();
        return;
    }
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo, "Loading stats");
    persistanceInfoList.clear();
    std::vector<persistancePlayerStatsListBySaveSlotInfo> slots;
    saveFileStore::readList(currentSaveDataPath, slots);
    if (const auto* player = saveSectionSlots::loadedPlayer(
            slots, saveNumberToLoad, playerID,
            &persistancePlayerStatsListBySaveSlotInfo::playerStatsList))
        persistanceInfoList = player->statsList;
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo, "Stats Loaded in Save Number " + std::to_string(saveNumberToLoad));
    debugLine(showDebugInfo, "Number of stats: " + std::to_string(persistanceInfoList.size()));
    loadInfoOnMainComponent(showDebugInfo);
}

void saveStatsInfo::loadInfoOnMainComponent(bool showDebugInfo) {
    valuesInitializedOnLoad = true;
    initializeValues();
    playerStatsSystem* stats = getMainManager();
    if (!stats) return;
    if (!persistanceInfoList.empty()) {
        for (std::size_t i = 0; i < stats->statInfoList.size() && i < persistanceInfoList.size();
             ++i) {
            playerStatsSystem::statInfo& stat = stats->statInfoList[i];
            stat.currentValue = persistanceInfoList[i].currentValue;
            stat.currentBoolState = persistanceInfoList[i].currentBoolState;
            debugLine(showDebugInfo, stat.Name + " " + std::to_string(stat.currentValue) + " " +
                                         trueFalse(stat.currentBoolState));
        }
        stats->isLoadingGame = true;
    }
    stats->initializeStatsValues();
}

/*
 * Saves each stat's base value and flag by slot and player and restores them by position in the
 * stats list. Saving takes a positive extra out of the value before the shared helper writes the
 * record. Loading fills `persistanceInfoList`, copies the acceptable values into the live stats
 * and then runs the stats system's set-up. The order matters, because `initializeValues` both
 * clears the loading flag and, before the first applied load, would run that set-up itself.
 */
#include "src/save/sections/saveStatsInfo.h"

#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "src/progression/playerStatsSystem.h"
#include "src/save/sections/playerRecordSectionFile.h"
#include "src/save/system/savedAmount.h"

using playerRecordSectionFile::debugLine;
using playerRecordSectionFile::trueFalse;

void saveStatsInfo::saveGame(int saveNumber, int playerID, const std::string& currentSaveDataPath,
                             bool showDebugInfo, bool) {
    saveGameContent(saveNumber, playerID, currentSaveDataPath, showDebugInfo);
}

void saveStatsInfo::loadGame(int saveNumberToLoad, int playerID,
                             const std::string& currentSaveDataPath, bool showDebugInfo) {
    loadGameContent(saveNumberToLoad, playerID, currentSaveDataPath, showDebugInfo);
}

// The scene is searched only while no reference is held. The result may still be null, which each
// caller checks.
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
    // Each stat gets a record, whatever its value, because the load pairs records with stats by
    // position alone.
    for (const playerStatsSystem::statInfo& stat : stats->statInfoList) {
        persistanceStatInfo saved;
        saved.extraCurrentValue = stat.extraCurrentValue;
        saved.currentBoolState = stat.currentBoolState;
        saved.currentValue = stat.currentValue;
        // Only the base value is kept: the extra is given again by whatever granted it.
        if (stat.extraCurrentValue > 0) {
            // A value of 120 with an extra of 20 is saved as 100. A value of 10 with an extra of
            // 20 would give -10 and is saved as 0. An extra of 0 or less leaves the value as it
            // is.
            saved.currentValue = stat.currentValue - stat.extraCurrentValue;
            if (saved.currentValue < 0) saved.currentValue = 0;
        }
        record.statsList.push_back(saved);
    }
    return record;
}

void saveStatsInfo::saveGameContent(int currentSaveNumber, int playerID,
                                    const std::string& currentSaveDataPath, bool showDebugInfo) {
    // Stands when the checks below skip the save, so a system that is absent, inactive or not to
    // be saved does not report a failed write.
    lastWriteSucceeded = true;
    playerStatsSystem* stats = getMainManager();
    if (!stats || !stats->playerStatsActive || !stats->saveCurrentPlayerStatsToSaveFile) return;
    lastWriteSucceeded = playerRecordSectionFile::save(
        currentSaveDataPath, currentSaveNumber, playerID,
        getPersistanceList(playerID, showDebugInfo),
        &persistancePlayerStatsListBySaveSlotInfo::playerStatsList,
        &persistancePlayerStatInfo::statsList, {"stats", "Stats"}, showDebugInfo);
}

void saveStatsInfo::loadGameContent(int saveNumberToLoad, int playerID,
                                    const std::string& currentSaveDataPath, bool showDebugInfo) {
    playerStatsSystem* stats = getMainManager();
    if (!stats || !stats->playerStatsActive) return;
    // With saving switched off there is nothing to read back, so the stats get their ordinary
    // initialization instead.
    if (!stats->saveCurrentPlayerStatsToSaveFile) {
        initializeValues();
        return;
    }
    persistanceInfoList = playerRecordSectionFile::load(
        currentSaveDataPath, saveNumberToLoad, playerID,
        &persistancePlayerStatsListBySaveSlotInfo::playerStatsList,
        &persistancePlayerStatInfo::statsList, {"stats", "Stats"}, showDebugInfo);
    // Stored ahead of the apply, whose warnings name this file.
    loadedFrom = currentSaveDataPath;
    loadInfoOnMainComponent(showDebugInfo);
}

void saveStatsInfo::loadInfoOnMainComponent(bool showDebugInfo) {
    // Raised first so that `initializeValues` skips the set-up, which would otherwise run before
    // the saved values are in the stats and again at the end.
    valuesInitializedOnLoad = true;
    initializeValues();
    playerStatsSystem* stats = getMainManager();
    if (!stats) return;
    if (!persistanceInfoList.empty()) {
        // Stops at the shorter list: a stat without a record keeps its value and flag, and surplus
        // records are ignored.
        for (std::size_t i = 0; i < stats->statInfoList.size() && i < persistanceInfoList.size();
             ++i) {
            playerStatsSystem::statInfo& stat = stats->statInfoList[i];
            // Only the value and the flag are taken from the record; its extra is not applied
            // here.
            const float saved = persistanceInfoList[i].currentValue;
            // A value the game never writes (a negative maximum, a health that is not a
            // number) would stay in the stat and go into the next save: the level's own is kept.
            if (playerStatsSystem::isSavedAmountPossible(stat, saved))
                stat.currentValue = saved;
            else
                engine::Debug::logWarning("WARNING: the save file " + loadedFrom +
                                          " gives the stat " + stat.Name + " the value " +
                                          savedAmount::text(saved) +
                                          ", which the game never saves; the level's own " +
                                          savedAmount::text(stat.currentValue) + " is kept");
            stat.currentBoolState = persistanceInfoList[i].currentBoolState;
            debugLine(showDebugInfo, stat.Name + " " + std::to_string(stat.currentValue) + " " +
                                         trueFalse(stat.currentBoolState));
        }
        // Set after `initializeValues` has cleared it and before the set-up below, so the set-up
        // can tell restored stats from fresh ones.
        stats->isLoadingGame = true;
    }
    stats->initializeStatsValues();
}

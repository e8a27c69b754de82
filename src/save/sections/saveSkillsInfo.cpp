/*
 * Saves the skills system's state by slot and player and restores it by position. The shared
 * player-record helpers do the file work, while the code here copies fields between live skills
 * and records. A load fills `persistanceInfoList`, writes it over the live skills and only then
 * runs the system's set-up, so the set-up sees the restored values. `valuesInitializedOnLoad`
 * keeps later calls of `initializeValues` from repeating that set-up.
 */
#include "src/save/sections/saveSkillsInfo.h"

#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "src/progression/playerSkillsSystem.h"
#include "src/save/sections/playerRecordSectionFile.h"
#include "src/save/system/savedAmount.h"

using playerRecordSectionFile::debugLine;
using playerRecordSectionFile::trueFalse;

void saveSkillsInfo::saveGame(int saveNumber, int playerID, const std::string& currentSaveDataPath,
                              bool showDebugInfo, bool) {
    saveGameContent(saveNumber, playerID, currentSaveDataPath, showDebugInfo);
}

void saveSkillsInfo::loadGame(int saveNumberToLoad, int playerID,
                              const std::string& currentSaveDataPath, bool showDebugInfo) {
    loadGameContent(saveNumberToLoad, playerID, currentSaveDataPath, showDebugInfo);
}

// Returns the reference already held, or searches the scene and keeps what it finds. A search that
// finds nothing leaves the reference empty, so the next call searches again, and callers have to
// handle null.
playerSkillsSystem* saveSkillsInfo::getMainManager() {
    if (playerSkillsSystem* skills = mainPlayerSkillsSystem.get()) return skills;
    mainPlayerSkillsSystem = engine::findObjectOfType<playerSkillsSystem>();
    return mainPlayerSkillsSystem.get();
}

void saveSkillsInfo::initializeValues() {
    playerSkillsSystem* skills = getMainManager();
    if (!skills) return;
    skills->isLoadingGame = false;
    // Once a load has been applied, this call does no more than clear the flag above.
    if (!valuesInitializedOnLoad) skills->initializeSkillsValues();
}

persistancePlayerCategorySkillInfo saveSkillsInfo::getPersistanceList(int playerID, bool) {
    persistancePlayerCategorySkillInfo record;
    record.playerID = playerID;
    playerSkillsSystem* skills = getMainManager();
    if (!skills) return record;
    for (const playerSkillsSystem::skillCategoryInfo& category : skills->skillCategoryInfoList) {
        persistanceCategorySkillInfo saved;
        for (const playerSkillsSystem::skillInfo& skill : category.skillInfoList) {
            persistanceSkillInfo s;
            s.skillUnlocked = skill.skillUnlocked;
            s.skillActive = skill.skillActive;
            s.skillComplete = skill.skillComplete;
            s.currentValue = skill.currentValue;
            s.currentBoolState = skill.currentBoolState;
            s.currentSkillLevel = skill.currentSkillLevel;
            saved.skillsList.push_back(s);
        }
        // A category without skills still gets its record, because leaving it out would shift the
        // later ones and the load would give their states to the wrong categories.
        record.categorySkillsList.push_back(std::move(saved));
    }
    return record;
}

void saveSkillsInfo::saveGameContent(int currentSaveNumber, int playerID,
                                     const std::string& currentSaveDataPath, bool showDebugInfo) {
    // A save skipped by the checks below counts as succeeded; otherwise the helper's result
    // replaces this.
    lastWriteSucceeded = true;
    playerSkillsSystem* skills = getMainManager();
    if (!skills || !skills->playerSkillsActive || !skills->saveCurrentPlayerSkillsToSaveFile)
        return;
    lastWriteSucceeded =
        playerRecordSectionFile::save(currentSaveDataPath, currentSaveNumber, playerID,
                                      getPersistanceList(playerID, showDebugInfo),
                                      &persistancePlayerSkillsListBySaveSlotInfo::playerSkillsList,
                                      &persistancePlayerCategorySkillInfo::categorySkillsList,
                                      {"skills", "Skills"}, showDebugInfo);
}

void saveSkillsInfo::loadGameContent(int saveNumberToLoad, int playerID,
                                     const std::string& currentSaveDataPath, bool showDebugInfo) {
    playerSkillsSystem* skills = getMainManager();
    if (!skills || !skills->playerSkillsActive) return;
    // The save switch governs loading as well: when it is off, the file is not read and the system
    // gets its ordinary initialization.
    if (!skills->saveCurrentPlayerSkillsToSaveFile) {
        initializeValues();
        return;
    }
    // The result replaces the whole list, so no records of an earlier load remain.
    persistanceInfoList =
        playerRecordSectionFile::load(currentSaveDataPath, saveNumberToLoad, playerID,
                                      &persistancePlayerSkillsListBySaveSlotInfo::playerSkillsList,
                                      &persistancePlayerCategorySkillInfo::categorySkillsList,
                                      {"skills", "Skills"}, showDebugInfo);
    loadedFrom = currentSaveDataPath;
    loadInfoOnMainComponent(showDebugInfo);
}

void saveSkillsInfo::loadInfoOnMainComponent(bool showDebugInfo) {
    // Raised before `initializeValues`, so that call only clears the loading flag. The set-up then
    // runs once, at the end of this method, and not also before the saved values are in place.
    valuesInitializedOnLoad = true;
    initializeValues();
    playerSkillsSystem* skills = getMainManager();
    if (!skills) return;
    if (!persistanceInfoList.empty()) {
        auto& categories = skills->skillCategoryInfoList;
        // Both loops stop at the shorter list. With four live skills and three saved ones, the
        // fourth keeps its own state; saved entries beyond the live list are ignored.
        for (std::size_t c = 0; c < categories.size() && c < persistanceInfoList.size(); ++c) {
            auto& live = categories[c].skillInfoList;
            const auto& saved = persistanceInfoList[c].skillsList;
            for (std::size_t k = 0; k < live.size() && k < saved.size(); ++k) {
                playerSkillsSystem::skillInfo& skill = live[k];
                skill.skillUnlocked = saved[k].skillUnlocked;
                skill.skillActive = saved[k].skillActive;
                skill.skillComplete = saved[k].skillComplete;
                // A value the game never writes would stay in the skill and go into the next
                // save: the skill keeps its own.
                if (savedAmount::isPossible(saved[k].currentValue))
                    skill.currentValue = saved[k].currentValue;
                else
                    engine::Debug::logWarning(
                        "WARNING: the save file " + loadedFrom + " gives the skill " + skill.Name +
                        " the value " + savedAmount::text(saved[k].currentValue) +
                        ", which the game never saves; the skill keeps its own " +
                        savedAmount::text(skill.currentValue));
                skill.currentBoolState = saved[k].currentBoolState;
                skill.currentSkillLevel = saved[k].currentSkillLevel;
                debugLine(showDebugInfo, skill.Name + " " + std::to_string(skill.currentValue) +
                                             " " + trueFalse(skill.currentBoolState));
            }
        }
        // Must follow `initializeValues`, which clears this flag, and precede the set-up below,
        // which then runs with it raised. It stays false when there were no records.
        skills->isLoadingGame = true;
    }
    // Runs with or without records, since the call of `initializeValues` above has skipped it.
    skills->initializeSkillsValues();
}

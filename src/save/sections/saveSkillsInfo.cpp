#include "src/save/sections/saveSkillsInfo.h"

#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "src/progression/playerSkillsSystem.h"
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

void saveSkillsInfo::saveGame(int saveNumber, int playerID, const std::string& currentSaveDataPath,
                              bool showDebugInfo, bool) {
    saveGameContent(saveNumber, playerID, currentSaveDataPath, showDebugInfo);
}

void saveSkillsInfo::loadGame(int saveNumberToLoad, int playerID,
                              const std::string& currentSaveDataPath, bool showDebugInfo) {
    loadGameContent(saveNumberToLoad, playerID, currentSaveDataPath, showDebugInfo);
}

playerSkillsSystem* saveSkillsInfo::getMainManager() {
    if (playerSkillsSystem* skills = mainPlayerSkillsSystem.get()) return skills;
    mainPlayerSkillsSystem = engine::findObjectOfType<playerSkillsSystem>();
    return mainPlayerSkillsSystem.get();
}

void saveSkillsInfo::initializeValues() {
    playerSkillsSystem* skills = getMainManager();
    if (!skills) return;
    skills->isLoadingGame = false;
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
        record.categorySkillsList.push_back(std::move(saved));
    }
    return record;
}

void saveSkillsInfo::saveGameContent(int currentSaveNumber, int playerID,
                                     const std::string& currentSaveDataPath, bool showDebugInfo) {
    lastWriteSucceeded = true;
    playerSkillsSystem* skills = getMainManager();
    if (!skills || !skills->playerSkillsActive || !skills->saveCurrentPlayerSkillsToSaveFile)
        return;
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo, "Saving skills");
    persistancePlayerCategorySkillInfo record = getPersistanceList(playerID, showDebugInfo);
    const std::size_t count = record.categorySkillsList.size();
    std::vector<persistancePlayerSkillsListBySaveSlotInfo> slots;
    saveFileStore::readListToRewrite(currentSaveDataPath, slots);
    const auto where = saveSectionSlots::putPlayerRecord(
        slots, currentSaveNumber, std::move(record),
        &persistancePlayerSkillsListBySaveSlotInfo::playerSkillsList,
        &persistancePlayerCategorySkillInfo::categorySkillsList);
    if (showDebugInfo) {
        engine::Debug::log("\n\n");
        engine::Debug::log("EXTRA INFO\n");
        engine::Debug::log("Number of skills: " + std::to_string(count));
        engine::Debug::log("Current Save Number " + std::to_string(currentSaveNumber));
        engine::Debug::log(std::string("Save Located ") + trueFalse(where.slotFound));
        engine::Debug::log(std::string("Player Located ") + trueFalse(where.playerFound));
        engine::Debug::log("Player ID " + std::to_string(playerID));
    }
    lastWriteSucceeded =
        saveFileStore::writeList(currentSaveDataPath, std::move(slots), where.slotIndex);
}

void saveSkillsInfo::loadGameContent(int saveNumberToLoad, int playerID,
                                     const std::string& currentSaveDataPath, bool showDebugInfo) {
    playerSkillsSystem* skills = getMainManager();
    if (!skills || !skills->playerSkillsActive) return;
    if (!skills->saveCurrentPlayerSkillsToSaveFile) {
        initializeValues();
        return;
    }
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo, "Loading skills");
    persistanceInfoList.clear();
    std::vector<persistancePlayerSkillsListBySaveSlotInfo> slots;
    saveFileStore::readList(currentSaveDataPath, slots);
    if (const auto* player = saveSectionSlots::loadedPlayer(
            slots, saveNumberToLoad, playerID,
            &persistancePlayerSkillsListBySaveSlotInfo::playerSkillsList))
        persistanceInfoList = player->categorySkillsList;
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo, "Skills Loaded in Save Number " + std::to_string(saveNumberToLoad));
    debugLine(showDebugInfo, "Number of skills: " + std::to_string(persistanceInfoList.size()));
    loadInfoOnMainComponent(showDebugInfo);
}

void saveSkillsInfo::loadInfoOnMainComponent(bool showDebugInfo) {
    valuesInitializedOnLoad = true;
    initializeValues();
    playerSkillsSystem* skills = getMainManager();
    if (!skills) return;
    if (!persistanceInfoList.empty()) {
        auto& categories = skills->skillCategoryInfoList;
        for (std::size_t c = 0; c < categories.size() && c < persistanceInfoList.size(); ++c) {
            auto& live = categories[c].skillInfoList;
            const auto& saved = persistanceInfoList[c].skillsList;
            for (std::size_t k = 0; k < live.size() && k < saved.size(); ++k) {
                playerSkillsSystem::skillInfo& skill = live[k];
                skill.skillUnlocked = saved[k].skillUnlocked;
                skill.skillActive = saved[k].skillActive;
                skill.skillComplete = saved[k].skillComplete;
                skill.currentValue = saved[k].currentValue;
                skill.currentBoolState = saved[k].currentBoolState;
                skill.currentSkillLevel = saved[k].currentSkillLevel;
                debugLine(showDebugInfo, skill.Name + " " + std::to_string(skill.currentValue) +
                                             " " + trueFalse(skill.currentBoolState));
            }
        }
        skills->isLoadingGame = true;
    }
    skills->initializeSkillsValues();
}

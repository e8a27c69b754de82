/*
 * Carries the mission log between the live objectiveLogSystem and a save file that nests missions
 * inside players inside save slots. A save turns the log into one player record, reads the file's
 * whole list, replaces or adds that record and writes the list back. A load copies the matching
 * missions into persistanceInfoList, and loadInfoOnMainComponent then resets the log and applies
 * them one by one. That list is the hand-over point: a load or a memory snapshot fills it, and the
 * apply step reads it. The log's saveCurrentPlayerMissionsToSaveFile flag switches both file
 * directions on or off.
 */
#include "src/save/sections/saveMissionsInfo.h"

#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "src/progression/missions/objectiveEventSystem.h"
#include "src/save/system/saveFileStore.h"
#include "src/save/system/saveSectionSlots.h"

namespace {

// The caller builds the text even when show is false, so the detailed dumps below test the flag
// themselves before they start.
void debugLine(bool show, const std::string& line) {
    if (show) engine::Debug::log(line);
}

const char* trueFalse(bool value) {
    return value ? "True" : "False";
}

// One line per mission for the log. The location and the sub-objective flags are left out here;
// showDetailedDebugInfo prints them.
std::string summary(const persistanceMissionInfo& m) {
    return std::to_string(m.missionScene) + " " + std::to_string(m.missionID) + " " +
           trueFalse(m.disableObjectivePanelOnMissionComplete) + " " +
           trueFalse(m.addObjectiveToPlayerLogSystem) + " " + trueFalse(m.missionComplete) + " " +
           trueFalse(m.missionInProcess) + " " + trueFalse(m.rewardObtained) + " " +
           trueFalse(m.missionAccepted) + " " + m.objectiveName + " " + m.objectiveDescription +
           " " + m.objectiveFullDescription + " " + m.objectiveRewards;
}

}  // namespace

void saveMissionsInfo::saveGame(int saveNumber, int playerID,
                                const std::string& currentSaveDataPath, bool showDebugInfo, bool) {
    saveGameContent(saveNumber, playerID, currentSaveDataPath, showDebugInfo);
}

void saveMissionsInfo::loadGame(int saveNumberToLoad, int playerID,
                                const std::string& currentSaveDataPath, bool showDebugInfo) {
    loadGameContent(saveNumberToLoad, playerID, currentSaveDataPath, showDebugInfo);
}

// A successful search is stored in mainObjectiveLogSystem, so later calls return at the first
// line. A failed one is not remembered: the next call searches and warns again.
objectiveLogSystem* saveMissionsInfo::getMainManager() {
    if (objectiveLogSystem* log = mainObjectiveLogSystem.get()) return log;
    objectiveLogSystem* found = engine::findObjectOfType<objectiveLogSystem>();
    // The wider search can also return objects that belong to no scene. The scene() test skips
    // those, and the first remaining candidate is taken.
    if (!found)
        for (objectiveLogSystem* candidate : engine::findObjectsOfType<objectiveLogSystem>(true))
            if (candidate->sceneObject().scene()) {
                found = candidate;
                break;
            }
    if (!found) {
        engine::Debug::logWarning("objectiveLogSystem not found in scene!");
        return nullptr;
    }
    mainObjectiveLogSystem = found;
    return found;
}

void saveMissionsInfo::initializeValues() {
    if (objectiveLogSystem* log = getMainManager()) log->initializeMissionValues();
}

// Both the file save and the memory snapshot build their records here. A new mission field has to
// be copied here and also in the savedSlot block of loadInfoOnMainComponent, or it is lost on one
// of the two ways.
persistanceMissionInfo saveMissionsInfo::recordOf(const objectiveLogSystem::objectiveSlotInfo& s) {
    persistanceMissionInfo m;
    m.missionScene = s.missionScene;
    m.missionID = s.missionID;
    m.disableObjectivePanelOnMissionComplete = s.disableObjectivePanelOnMissionComplete;
    m.addObjectiveToPlayerLogSystem = s.addObjectiveToPlayerLogSystem;
    m.missionComplete = s.missionComplete;
    m.missionInProcess = s.missionInProcess;
    m.rewardObtained = s.rewardObtained;
    m.missionAccepted = s.missionAccepted;
    m.objectiveName = s.objectiveName;
    m.objectiveDescription = s.objectiveDescription;
    m.objectiveFullDescription = s.objectiveFullDescription;
    m.objectiveLocation = s.objectiveLocation;
    m.objectiveRewards = s.objectiveRewards;
    m.subObjectiveCompleteList = s.subObjectiveCompleteList;
    return m;
}

// Logs without looking at a debug flag, so callers test theirs first.
void saveMissionsInfo::showDetailedDebugInfo(const persistanceMissionInfo& m) {
    engine::Debug::log("Mission Scene " + std::to_string(m.missionScene));
    engine::Debug::log("Mission ID " + std::to_string(m.missionID));
    engine::Debug::log(std::string("Disable Panel On Mission Complete ") +
                       trueFalse(m.disableObjectivePanelOnMissionComplete));
    engine::Debug::log(std::string("Add Objective To Player Log System ") +
                       trueFalse(m.addObjectiveToPlayerLogSystem));
    engine::Debug::log(std::string("Mission Complete ") + trueFalse(m.missionComplete));
    engine::Debug::log(std::string("Mission In Process ") + trueFalse(m.missionInProcess));
    engine::Debug::log(std::string("Mission Reward Obtained ") + trueFalse(m.rewardObtained));
    engine::Debug::log(std::string("Mission Accepted ") + trueFalse(m.missionAccepted));
    engine::Debug::log("Objective Name " + m.objectiveName);
    engine::Debug::log("Objective Description " + m.objectiveDescription);
    engine::Debug::log("Full Description " + m.objectiveFullDescription);
    engine::Debug::log("Objective Location " + m.objectiveLocation);
    engine::Debug::log("Objective Rewards " + m.objectiveRewards);
    engine::Debug::log("Sub Objectives Complete\n");
    for (bool flag : m.subObjectiveCompleteList) engine::Debug::log(trueFalse(flag));
    engine::Debug::log("\n\n");
}

// Reads the stored reference directly and does not search for the log. saveGameContent calls
// getMainManager first, which fills that reference; without it the result holds the player ID and
// no missions.
persistancePlayerMissionInfo saveMissionsInfo::getPersistanceList(int playerID,
                                                                  bool showDebugInfo) {
    persistancePlayerMissionInfo record;
    record.playerID = playerID;
    objectiveLogSystem* log = mainObjectiveLogSystem.get();
    if (!log) {
        debugLine(showDebugInfo, "Warning: mainObjectiveLogSystem is null, no missions to save.");
        return record;
    }
    for (const objectiveLogSystem::objectiveSlotInfo& slot : log->objectiveSlotInfoList) {
        record.missionsList.push_back(recordOf(slot));
        debugLine(showDebugInfo, summary(record.missionsList.back()));
    }
    return record;
}

void saveMissionsInfo::saveGameContent(int currentSaveNumber, int playerID,
                                       const std::string& currentSaveDataPath, bool showDebugInfo) {
    // Set before the early returns, so a save that has nothing to write counts as a success. After
    // this point only the result of writeList can make it false.
    lastWriteSucceeded = true;
    objectiveLogSystem* log = getMainManager();
    if (!log) {
        debugLine(showDebugInfo, "Warning: mainObjectiveLogSystem is null, skipping mission save.");
        return;
    }
    // With the flag off the file is not touched, and missions stored by earlier saves stay in it.
    if (!log->saveCurrentPlayerMissionsToSaveFile) return;
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo, "Saving missions");

    persistancePlayerMissionInfo record = getPersistanceList(playerID, showDebugInfo);
    std::vector<persistancePlayerMissionsListBySaveSlotInfo> slots;
    // The file is written as one list, so the other slots and players have to be read first to be
    // kept.
    saveFileStore::readListToRewrite(currentSaveDataPath, slots);

    // Points into slots, and player below points into the slot's own list. Both are used before
    // anything is added to the vector they point into, because a push_back may move its elements.
    persistancePlayerMissionsListBySaveSlotInfo* slot = nullptr;
    for (auto& candidate : slots)
        if (candidate.saveNumber == currentSaveNumber) {
            slot = &candidate;
            break;
        }
    persistancePlayerMissionInfo* player = nullptr;
    if (slot)
        for (auto& candidate : slot->playerMissionsList)
            if (candidate.playerID == record.playerID) {
                player = &candidate;
                break;
            }
    // A copy for the debug dump further down: the record's own list is moved into slots before the
    // dump runs.
    const std::vector<persistanceMissionInfo> written = record.missionsList;
    // The one slot this save changes (or adds): the others are written back as they were read.
    const std::size_t changed = slot ? static_cast<std::size_t>(slot - slots.data()) : slots.size();
    // The index in changed is taken before a new slot is appended. With three slots and no match
    // it is 3, which is exactly where the fresh slot lands; taken after the push_back it would be
    // 4. A player can only be found inside a found slot, so the three branches cover replacing a
    // player's missions, adding a player to a slot and adding a slot.
    if (player) {
        player->missionsList = std::move(record.missionsList);
    } else if (slot) {
        slot->playerMissionsList.push_back(std::move(record));
    } else {
        persistancePlayerMissionsListBySaveSlotInfo fresh;
        fresh.saveNumber = currentSaveNumber;
        fresh.playerMissionsList.push_back(std::move(record));
        slots.push_back(std::move(fresh));
    }
    if (showDebugInfo) {
        engine::Debug::log("\n\n");
        for (const persistanceMissionInfo& mission : written) showDetailedDebugInfo(mission);
    }
    lastWriteSucceeded = saveFileStore::writeList(currentSaveDataPath, std::move(slots), changed);
}

void saveMissionsInfo::loadGameContent(int saveNumberToLoad, int playerID,
                                       const std::string& currentSaveDataPath, bool showDebugInfo) {
    objectiveLogSystem* log = getMainManager();
    if (!log) {
        debugLine(showDebugInfo, "Warning: mainObjectiveLogSystem is null, skipping mission load.");
        return;
    }
    // The flag that governs saving governs loading too. When it is off the log is only reset and
    // the file is not read.
    if (!log->saveCurrentPlayerMissionsToSaveFile) {
        initializeValues();
        return;
    }
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo, "Loading missions");
    // Cleared before the read, so a missing slot or player leaves an empty list and the apply step
    // only resets the log.
    persistanceInfoList.clear();
    std::vector<persistancePlayerMissionsListBySaveSlotInfo> slots;
    saveFileStore::readList(currentSaveDataPath, slots);
    // A negative slot number matches nothing, and the list stays empty. Otherwise the first slot
    // with the number decides: the search ends there even when the player is not in it.
    if (saveNumberToLoad >= 0)
        for (const auto& slot : slots) {
            if (slot.saveNumber != saveNumberToLoad) continue;
            const int index = saveSectionSlots::findLoadedPlayer(slot.playerMissionsList, playerID);
            if (index >= 0)
                persistanceInfoList = slot.playerMissionsList[static_cast<size_t>(index)].missionsList;
            break;
        }
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo, "Missions Loaded in Save Number " + std::to_string(saveNumberToLoad));
    debugLine(showDebugInfo, "Number of missions: " + std::to_string(persistanceInfoList.size()));
    if (showDebugInfo) {
        engine::Debug::log("\n\n");
        for (const persistanceMissionInfo& mission : persistanceInfoList) {
            engine::Debug::log("\n\n");
            showDetailedDebugInfo(mission);
        }
    }
    // Kept in a member because loadInfoOnMainComponent takes no arguments and is also reached
    // through initializeValuesOnComponent, outside any load.
    showCurrentDebugInfo = showDebugInfo;
    loadInfoOnMainComponent();
}

// Applies the pending list to the log. The list is not emptied afterwards, so another call resets
// the log and applies the same missions again.
void saveMissionsInfo::loadInfoOnMainComponent() {
    // Comes before the empty test, so the log is reset even when there is no mission to apply.
    initializeValues();
    if (persistanceInfoList.empty()) {
        debugLine(showCurrentDebugInfo, "No mission data to load.");
        return;
    }
    for (const persistanceMissionInfo& mission : persistanceInfoList) {
        objectiveLogSystem* log = getMainManager();
        if (!log) {
            debugLine(showCurrentDebugInfo, "Warning: mainObjectiveLogSystem is null during load.");
            continue;
        }
        // A mission is identified by its ID together with its scene number; the ID alone is not
        // enough for the lookup.
        objectiveEventSystem* event =
            log->getObjectiveEventSystem(mission.missionID, mission.missionScene);
        if (!event) {
            // The mission lives in another scene: the log keeps its entry with texts and flags.
            debugLine(showCurrentDebugInfo,
                      "ObjectiveEventSystem not found for missionID: " +
                          std::to_string(mission.missionID) + ", missionScene: " +
                          std::to_string(mission.missionScene) + ". Adding to log only.");
            // There is no event to supply the texts, so everything comes from the saved record.
            // The fields are the same ones recordOf copies.
            objectiveLogSystem::savedSlot saved;
            saved.missionScene = mission.missionScene;
            saved.missionID = mission.missionID;
            saved.disableObjectivePanelOnMissionComplete =
                mission.disableObjectivePanelOnMissionComplete;
            saved.addObjectiveToPlayerLogSystem = mission.addObjectiveToPlayerLogSystem;
            saved.missionComplete = mission.missionComplete;
            saved.missionInProcess = mission.missionInProcess;
            saved.rewardObtained = mission.rewardObtained;
            saved.missionAccepted = mission.missionAccepted;
            saved.objectiveName = mission.objectiveName;
            saved.objectiveDescription = mission.objectiveDescription;
            saved.objectiveFullDescription = mission.objectiveFullDescription;
            saved.objectiveLocation = mission.objectiveLocation;
            saved.objectiveRewards = mission.objectiveRewards;
            saved.subObjectiveCompleteList = mission.subObjectiveCompleteList;
            log->loadSavedSlot(saved);
            continue;
        }
        debugLine(showCurrentDebugInfo, summary(mission));
        // The log sits on the player character when no player object is set on it.
        SceneObject* player = log->playerControllerGameObject.get();
        // The event gets its player before the calls that restore, list or start the mission.
        event->setCurrentPlayer(player ? player : &log->sceneObject());
        // Sub-objective flags go back to a mission that was in process, or to an event that asks
        // for them on any load. An empty saved list is skipped, so the event keeps the state it
        // has.
        if ((mission.missionInProcess || event->updateSubobjectivesCompleteOnLoadGame) &&
            !mission.subObjectiveCompleteList.empty())
            event->setSubObjectiveCompleteListState(mission.subObjectiveCompleteList);
        // A complete mission is listed and then marked complete. One that is neither complete nor
        // in process is only listed when resumeMissionOnLoadGameIfNotComplete is off, and started
        // when it is on. One that was in process and not complete is started whatever that switch
        // says.
        if (mission.missionComplete ||
            (!event->resumeMissionOnLoadGameIfNotComplete && !mission.missionInProcess)) {
            event->addObjectiveToPlayerLogMenu();
            // The entry is added to the log menu first and marked afterwards. The saved reward
            // flag goes along, so the event knows whether the reward was already obtained.
            if (mission.missionComplete)
                event->setObjectiveAsCompleteOnLoad(mission.rewardObtained);
        } else {
            event->startObjective();
        }
        log->updateUIElements();
    }
}

// Does not look at the save flag, since no file is involved. Without a log it returns before the
// clear and leaves the pending list as it was. The missions go back into the log when
// initializeValuesOnComponent runs the apply step.
void saveMissionsInfo::saveCurrentMissionsToMemory() {
    objectiveLogSystem* log = getMainManager();
    if (!log) return;
    persistanceInfoList.clear();
    for (const objectiveLogSystem::objectiveSlotInfo& slot : log->objectiveSlotInfoList)
        persistanceInfoList.push_back(recordOf(slot));
}

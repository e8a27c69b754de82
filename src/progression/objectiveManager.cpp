/*
 * Keeps the list of a level's mission stations and answers lookups through it. awake registers the
 * manager and fills the list if it is empty; start then drops empty references and has the
 * remaining stations check their missions. The remote calls share findByKey, which walks the
 * stations and their objectiveInfoList entries in order and hands back the first match, and the
 * caller forwards to that mission or does nothing. Because the first match wins, lookups by ID
 * rely on the numbers being distinct within a scene.
 */
#include "src/progression/objectiveManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "src/core/managers/sceneManagerRegistration.h"
#include "src/progression/missions/objectiveEventSystem.h"
#include "src/progression/missions/objectiveStationSystem.h"

engine::Ref<objectiveManager> objectiveManager::_objectiveManagerInstance;

objectiveManager* objectiveManager::Instance() {
    return _objectiveManagerInstance.get();
}

void objectiveManager::getComponentInstance() {
    registerSceneManagerInstance(*this, _objectiveManagerInstance, instanceInitialized);
}

// A station list filled beforehand is kept as it is; the level is searched only when the list is
// empty.
void objectiveManager::awake() {
    getComponentInstance();
    if (objectiveStationSystemList.empty()) getAllStationSystemOnLevel();
}

void objectiveManager::start() {
    int removed = 0;
    // Runs from the back, so an erase shifts only entries already visited. The test compares
    // before it decrements, which ends the loop at 0 although size_t has no negative values. A
    // list of station, empty, station, empty loses index 3, then index 1, and removed is 2.
    for (size_t i = objectiveStationSystemList.size(); i-- > 0;) {
        if (objectiveStationSystemList[i]) continue;
        objectiveStationSystemList.erase(objectiveStationSystemList.begin() +
                                         static_cast<std::ptrdiff_t>(i));
        ++removed;
    }
    if (removed > 0)
        engine::Debug::logWarning("WARNING: Removed " + std::to_string(removed) +
                                  " empty objectiveStationSystem(s) from the list. Check your "
                                  "mission setup.");
    // By index: a station's events may change the list.
    for (size_t i = 0; i < objectiveStationSystemList.size(); ++i)
        if (objectiveStationSystem* station = objectiveStationSystemList[i].get())
            station->checkMissionsState();
}

// Rebuilds the list from nothing, so stations added by hand that the search does not return are
// dropped.
void objectiveManager::getAllStationSystemOnLevel() {
    objectiveStationSystemList.clear();
    for (objectiveStationSystem* station : engine::findObjectsOfType<objectiveStationSystem>()) {
        // A station listed twice would have its missions checked twice in start.
        const bool listed =
            std::any_of(objectiveStationSystemList.begin(), objectiveStationSystemList.end(),
                        [station](const auto& r) { return r.get() == station; });
        if (!listed) objectiveStationSystemList.push_back(station);
    }
}

// Compares both values literally: -1 is no wildcard here, unlike in findByKey. An empty list
// triggers one new search of the level before the lookup gives up.
objectiveEventSystem* objectiveManager::getObjectiveEventSystem(int missionID,
                                                                int missionSceneToSearch) {
    if (objectiveStationSystemList.empty()) getAllStationSystemOnLevel();
    if (objectiveStationSystemList.empty()) {
        engine::Debug::logWarning("No objectiveStationSystem instances found in the scene!");
        return nullptr;
    }
    for (const auto& stationRef : objectiveStationSystemList) {
        objectiveStationSystem* station = stationRef.get();
        // Empty references are possible here, since start is the one place that removes them.
        if (!station) continue;
        for (const auto& entry : station->objectiveInfoList) {
            objectiveEventSystem* mission = entry.mainObjectiveEventSystem.get();
            if (mission && mission->missionID == missionID &&
                mission->missionScene == missionSceneToSearch)
                return mission;
        }
    }
    engine::Debug::logWarning(
        "objectiveEventSystem not found for missionID: " + std::to_string(missionID) +
        ", missionScene: " + std::to_string(missionSceneToSearch));
    return nullptr;
}

// Returns the first match in list order and, unlike getObjectiveEventSystem, neither searches the
// level nor warns. With runningOnly the missionID is not looked at: scene 2 then yields the first
// mission of scene 2 in process, and scene -1 the first in process in any scene.
objectiveEventSystem* objectiveManager::findByKey(int scene, int missionID, bool runningOnly) {
    for (const auto& stationRef : objectiveStationSystemList) {
        objectiveStationSystem* station = stationRef.get();
        if (!station) continue;
        for (const auto& entry : station->objectiveInfoList) {
            objectiveEventSystem* mission = entry.mainObjectiveEventSystem.get();
            if (!mission || (scene != -1 && mission->missionScene != scene)) continue;
            if (runningOnly ? mission->isObjectiveInProcess() : mission->missionID == missionID)
                return mission;
        }
    }
    return nullptr;
}

void objectiveManager::addSubObjectiveCompleteRemotely(const std::string& subObjectiveName,
                                                       int scene, int missionID) {
    if (objectiveEventSystem* mission = findByKey(scene, missionID, false))
        mission->addSubObjectiveComplete(subObjectiveName);
}

void objectiveManager::increaseObjectiveCounterRemotely(int scene, int missionID) {
    if (objectiveEventSystem* mission = findByKey(scene, missionID, false))
        mission->increaseObjectiveCounter();
}

// The 0 is a filler, as findByKey ignores the ID when runningOnly is true. If several missions are
// running, only the first in list order is counted up.
void objectiveManager::increaseObjectiveCounterRemotelyToCurrentMissionActive(int scene) {
    if (objectiveEventSystem* mission = findByKey(scene, 0, true))
        mission->increaseObjectiveCounter();
}

void objectiveManager::checkRemoteEventsOnSubObjectiveCompleteRemotely(
    const std::vector<std::string>& removeEventNameList, int scene, int missionID) {
    if (objectiveEventSystem* mission = findByKey(scene, missionID, false))
        mission->checkRemoteEventsOnSubObjectiveComplete(removeEventNameList);
}

void objectiveManager::checkRemoteEventsOnSubObjectiveCompleteRemotelyToCurrentMissionActive(
    const std::vector<std::string>& removeEventNameList, int scene) {
    if (objectiveEventSystem* mission = findByKey(scene, 0, true))
        mission->checkRemoteEventsOnSubObjectiveComplete(removeEventNameList);
}

void objectiveManager::instantateObjectOnLevel(SceneObject* objectToInstantiate) {
    if (!objectToInstantiate) {
        engine::Debug::logWarning(
            "WARNING: the object to instantiate is not assigned in the "
            "mission manager");
        return;
    }
    SceneObject& copy =
        engine::instantiate(*objectToInstantiate, Vector3(), Quaternion::identity(), nullptr);
    copy.setName(objectToInstantiate->name());
}

// Searches the level anew first, so the numbering follows the order of that search and not of a
// list arranged earlier.
void objectiveManager::getAllStationSystemOnLevelAndAssignInfoToAllMissions() {
    getAllStationSystemOnLevel();
    int number = 0;
    // A mission offered by several stations keeps the one number remote setters and saves
    // know it by.
    std::vector<const objectiveEventSystem*> numbered;
    for (const auto& stationRef : objectiveStationSystemList) {
        if (!stationRef) continue;
        for (const auto& entry : stationRef->objectiveInfoList) {
            objectiveEventSystem* mission = entry.mainObjectiveEventSystem.get();
            if (!mission) continue;
            // A repeated mission is skipped before number moves on, so there are no gaps: one
            // station with two missions and another with the second of them plus a new one give 0,
            // 1 and 2.
            if (std::find(numbered.begin(), numbered.end(), mission) != numbered.end()) continue;
            numbered.push_back(mission);
            mission->assignIDToMission(number++);
            mission->assignMissionScene(missionScene);
        }
    }
}

const engine::MessageTable* objectiveManager::messageTable() const {
    // Built on the first call and shared by all managers; being static, it outlives the call, so
    // the returned pointer stays valid.
    static const engine::MessageTable table =
        engine::MessageTable().add("getComponentInstance", &objectiveManager::getComponentInstance);
    return &table;
}

/*
 * Holds a level object's list of missions and reports what is left to do in it. Using the device
 * flips the open state, hands this station to the player's menu component on opening, and opens or
 * closes that menu; closing also runs the mission check, which fires one of two events. The
 * current index, which the menu reads and moves on for a character, is shared with it and kept
 * below the list's size.
 */
#include "src/progression/missions/objectiveStationSystem.h"

#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/progression/missions/objectiveEventSystem.h"
#include "src/progression/missions/objectiveStationUISystem.h"

void objectiveStationSystem::setCurrentPlayer(SceneObject* player) {
    currentPlayer = player;
    mainPlayerComponentsManager =
        player ? player->getComponent<playerComponentsManager>() : nullptr;
}

void objectiveStationSystem::activateObjectiveStation() {
    const bool wasOpen = usingObjectiveStation;
    usingObjectiveStation = !usingObjectiveStation;
    if (wasOpen) checkMissionsState();
    playerComponentsManager* registry = mainPlayerComponentsManager.get();
    objectiveStationUISystem* menu = registry ? registry->getObjectiveStationUISystem() : nullptr;
    if (!menu) return;
    // The menu takes its panel kind and its missions from this station, so it must know the
    // station before it opens.
    if (usingObjectiveStation) menu->setCurrentObjectiveStationSystem(this);
    menu->openOrCloseObjectiveStationMenu(usingObjectiveStation);
}

void objectiveStationSystem::setCurrentCharacterObjectiveIndex(int newIndex) {
    currentCharacterObjectiveIndex = newIndex;
    const int count = static_cast<int>(objectiveInfoList.size());
    // With an empty list count is 0 and the index becomes -1, which the menu treats as no mission.
    if (currentCharacterObjectiveIndex >= count) currentCharacterObjectiveIndex = count - 1;
}

void objectiveStationSystem::increaseCurrentCharacterObjectiveIndex() {
    setCurrentCharacterObjectiveIndex(currentCharacterObjectiveIndex + 1);
}

bool objectiveStationSystem::isThereMissionsAvailableOnStation(int indexMissionToCheck) const {
    if (indexMissionToCheck < currentCharacterObjectiveIndex) return false;
    for (const objectiveInfo& entry : objectiveInfoList)
        if (const objectiveEventSystem* mission = entry.mainObjectiveEventSystem.get())
            if (!mission->isObjectiveComplete()) return true;
    return false;
}

void objectiveStationSystem::checkMissionsState() {
    for (size_t i = 0; i < objectiveInfoList.size(); ++i) {
        objectiveEventSystem* mission = objectiveInfoList[i].mainObjectiveEventSystem.get();
        if (!mission) {
            engine::Debug::logWarning(
                "WARNING: There is a list of missions configured in this mission station but the "
                "element is empty or missing! Please make sure the mission system is configured "
                "properly.");
            continue;
        }
        if (!mission->isObjectiveComplete() || !mission->isRewardsObtained()) {
            eventOnMissionAvailables.invoke();
            firstTimeMissionsStateChecked = true;
            return;
        }
        // Until the first check ends, the index follows the finished missions: with 0 and 1
        // complete and rewarded and 2 open, it stops at 1. Later checks leave it alone.
        if (!firstTimeMissionsStateChecked) currentCharacterObjectiveIndex = static_cast<int>(i);
    }
    firstTimeMissionsStateChecked = true;
    // Also reached with an empty list, or one whose entries are all empty.
    eventOnAllMissionsComplete.invoke();
}

void objectiveStationSystem::addMission(objectiveEventSystem& mission) {
    objectiveInfoList.push_back({mission.generalObjectiveName, &mission});
}

void objectiveStationSystem::getAllMissionsSystemOnLevel() {
    objectiveInfoList.clear();
    for (objectiveEventSystem* mission : engine::findObjectsOfType<objectiveEventSystem>(true))
        objectiveInfoList.push_back({mission->generalObjectiveName, mission});
}

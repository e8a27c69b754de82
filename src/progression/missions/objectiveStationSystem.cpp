#include "src/progression/missions/objectiveStationSystem.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/progression/missions/objectiveEventSystem.h"

void objectiveStationSystem::setCurrentPlayer(SceneObject* player) {
    currentPlayer = player;
    mainPlayerComponentsManager =
        player ? player->getComponent<playerComponentsManager>() : nullptr;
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
        if (!firstTimeMissionsStateChecked) currentCharacterObjectiveIndex = static_cast<int>(i);
    }
    firstTimeMissionsStateChecked = true;
    eventOnAllMissionsComplete.invoke();
}

void objectiveStationSystem::addMission(objectiveEventSystem& mission) {
    objectiveInfoList.push_back({mission.generalObjectiveName, &mission});
}

/*
 * Sets display flags on a mission and on the entries its list holds at that moment; an entry added
 * later keeps its own flags.
 */
#include "content/missions/missionTexts.h"

#include "src/progression/missions/objectiveEventSystem.h"

namespace content {

void showMissionTextsOnHud(objectiveEventSystem& mission) {
    mission.showObjectiveName = true;
    mission.showObjectiveDescription = true;
    mission.showAmountOfSubObjectivesComplete = true;
    for (objectiveEventSystem::objectiveInfo& objective : mission.objectiveInfoList) {
        objective.setObjectiveNameOnScreen = true;
        objective.setObjectiveDescriptionOnScreen = true;
    }
}

}  // namespace content

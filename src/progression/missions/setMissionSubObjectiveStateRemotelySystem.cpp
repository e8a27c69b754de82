/*
 * Turns a call from a level object into progress on a mission held by the objective manager. Both
 * public entry points differ only in which sub-objective name they pass to one shared send
 * routine. That routine finds the manager, reports the progress, then fires the remote events and
 * last the local event.
 */
#include "src/progression/missions/setMissionSubObjectiveStateRemotelySystem.h"

#include "engine/core/objectQueries.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/progression/objectiveManager.h"

void setMissionSubObjectiveStateRemotelySystem::addSubObjectiveCompleteRemotely() {
    sendMissionInfo(subObjectiveName);
}

void setMissionSubObjectiveStateRemotelySystem::addSubObjectiveCompleteRemotely(
    const std::string& customSubObjectiveName) {
    sendMissionInfo(customSubObjectiveName);
}

void setMissionSubObjectiveStateRemotelySystem::sendMissionInfo(const std::string& name) {
    if (!setMissionInfoEnabled) return;
    objectiveManager* manager = objectiveManager::Instance();
    if (!manager) {
        // A scene whose missions manager was not placed gets it from the manager administrator.
        QRN_Utils::instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(
            objectiveManager::getMainManagerName(), componentClass::of<objectiveManager>(), true);
        // The pointer read earlier is still null, so the instance has to be read again after the
        // creation request.
        manager = objectiveManager::Instance();
    }
    if (!manager) manager = engine::findObjectOfType<objectiveManager>();
    // With no manager the report is dropped, not queued, and the local event stays silent too.
    if (!manager) return;
    // In counter mode the name is ignored; the running-mission variant also ignores missionID.
    if (!useObjectiveCounterInsteadOfList)
        manager->addSubObjectiveCompleteRemotely(name, missionScene, missionID);
    else if (increasetCounterToCurrentMissionActive)
        manager->increaseObjectiveCounterRemotelyToCurrentMissionActive(missionScene);
    else
        manager->increaseObjectiveCounterRemotely(missionScene, missionID);
    // The running mission is addressed whenever the counter switch says so, sub-objectives too.
    if (useRemoteEvents) {
        if (increasetCounterToCurrentMissionActive)
            manager->checkRemoteEventsOnSubObjectiveCompleteRemotelyToCurrentMissionActive(
                removeEventNameList, missionScene);
        else
            manager->checkRemoteEventsOnSubObjectiveCompleteRemotely(removeEventNameList,
                                                                     missionScene, missionID);
    }
    // Fires for counter steps too, and whether a mission matched is not checked.
    if (useEventOnSubObjectiveComplete) eventOnSubObjectiveComplete.invoke();
}

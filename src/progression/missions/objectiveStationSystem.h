// A level object that offers a list of missions: a mission board, an invisible holder of
// missions started by triggers, or a mission-giving character.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class objectiveEventSystem;
class playerComponentsManager;

class objectiveStationSystem : public engine::Behaviour {
  public:
    // One mission of the station.
    struct objectiveInfo {
        std::string Name;
        Ref<objectiveEventSystem> mainObjectiveEventSystem;
    };

    bool useCharacterObjectivePanel = false;
    int currentCharacterObjectiveIndex = 0;
    bool startMissionAfterPressingClosingStation = false;
    bool useDelayToStartMission = false;
    float delayToStartMission = 0;
    std::vector<objectiveInfo> objectiveInfoList;
    bool usingObjectiveStation = false;
    bool firstTimeMissionsStateChecked = false;
    Event<> eventOnMissionAvailables;
    Event<> eventOnAllMissionsComplete;
    std::string explanation;
    Ref<SceneObject> currentPlayer;
    Ref<playerComponentsManager> mainPlayerComponentsManager;

    void setCurrentPlayer(SceneObject* player);
    // Fires the available event at the first mission not complete or not rewarded, else the
    // all-complete event.
    void checkMissionsState();
    // Device use: toggles the station's menu; closing checks the missions' state.
    void activateObjectiveStation();
    void setUsingObjectiveStationState(bool state) { usingObjectiveStation = state; }
    const std::vector<objectiveInfo>& getObjectiveInfoList() const { return objectiveInfoList; }
    int getCurrentCharacterObjectiveIndex() const { return currentCharacterObjectiveIndex; }
    // Set or +1, then kept below the count.
    void setCurrentCharacterObjectiveIndex(int newIndex);
    void increaseCurrentCharacterObjectiveIndex();
    // False for an index below the current one; else whether any mission is not complete.
    bool isThereMissionsAvailableOnStation(int indexMissionToCheck) const;
    // Adds a mission to the station's list, named after the mission.
    void addMission(objectiveEventSystem& mission);
    // Authoring: the list becomes every mission of the scene, each named by its mission name.
    void getAllMissionsSystemOnLevel();
};

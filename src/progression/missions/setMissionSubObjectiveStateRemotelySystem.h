// Lets any level object report mission progress by key, without a link to the mission: a
// sub-objective completion or a counter step sent through the mission manager.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class setMissionSubObjectiveStateRemotelySystem : public engine::Behaviour {
  public:
    bool setMissionInfoEnabled = true;
    int missionID = 0;
    // -1 matches any scene.
    int missionScene = -1;
    std::string subObjectiveName;
    bool useObjectiveCounterInsteadOfList = false;
    bool increasetCounterToCurrentMissionActive = false;
    // Remote events fired on the mission after each send.
    bool useRemoteEvents = false;
    std::vector<std::string> removeEventNameList;
    bool useEventOnSubObjectiveComplete = false;
    Event<> eventOnSubObjectiveComplete;

    void addSubObjectiveCompleteRemotely();
    void addSubObjectiveCompleteRemotely(const std::string& customSubObjectiveName);
    void setMissionID(int newValue) { missionID = newValue; }
    void increaseMissionID() { ++missionID; }
    void decreaseMissionID() { missionID = missionID > 0 ? missionID - 1 : 0; }
    void setSubObjectiveName(const std::string& newValue) { subObjectiveName = newValue; }
    void setMissionInfoEnabledState(bool state) { setMissionInfoEnabled = state; }
    void setMissionInfoEnabledStateFromEditor(bool state) { setMissionInfoEnabledState(state); }

  private:
    void sendMissionInfo(const std::string& name);
};

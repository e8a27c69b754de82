// One mission of the player's mission log as a missions save file holds it.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/io/nrbf/nrbfCodec.h"

// Holds a mission's identity, its progress flags, its texts and the state of its sub-objectives in
// one record. The texts are stored in full beside the progress, so the log entry can be read from
// the record alone.
class persistanceMissionInfo {
  public:
    static constexpr auto nrbfClassName = "persistanceMissionInfo";

    // Read together with missionID: the pair keeps apart missions that have the same ID in
    // different scenes.
    int missionScene = 0;
    int missionID = 0;
    bool disableObjectivePanelOnMissionComplete = false;
    bool addObjectiveToPlayerLogSystem = false;
    // The progress flags are independent, not one state value. For example, missionComplete set
    // with rewardObtained clear describes a finished mission whose reward is still to be
    // collected.
    bool missionComplete = false;
    bool missionInProcess = false;
    bool rewardObtained = false;
    bool missionAccepted = false;
    std::string objectiveName;
    std::string objectiveDescription;
    std::string objectiveFullDescription;
    std::string objectiveLocation;
    std::string objectiveRewards;
    // One flag per sub-objective.
    std::vector<bool> subObjectiveCompleteList;

    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistanceMissionInfo;
        // The sub-objective flags carry no names, so their order is their only link to the
        // sub-objectives and must be kept.
        return std::tuple{
            nrbf::member("missionScene", &S::missionScene),
            nrbf::member("missionID", &S::missionID),
            nrbf::member("disableObjectivePanelOnMissionComplete",
                         &S::disableObjectivePanelOnMissionComplete),
            nrbf::member("addObjectiveToPlayerLogSystem", &S::addObjectiveToPlayerLogSystem),
            nrbf::member("missionComplete", &S::missionComplete),
            nrbf::member("missionInProcess", &S::missionInProcess),
            nrbf::member("rewardObtained", &S::rewardObtained),
            nrbf::member("missionAccepted", &S::missionAccepted),
            nrbf::member("objectiveName", &S::objectiveName),
            nrbf::member("objectiveDescription", &S::objectiveDescription),
            nrbf::member("objectiveFullDescription", &S::objectiveFullDescription),
            nrbf::member("objectiveLocation", &S::objectiveLocation),
            nrbf::member("objectiveRewards", &S::objectiveRewards),
            nrbf::member("subObjectiveCompleteList", &S::subObjectiveCompleteList)};
    }
};

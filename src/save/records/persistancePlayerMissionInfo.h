// One player's missions within a slot of the missions save file.
#pragma once

#include <tuple>
#include <vector>

#include "engine/io/nrbf/nrbfCodec.h"
#include "src/save/records/persistanceMissionInfo.h"

// Ties a list of mission records to a player ID. The list does not reject duplicates, so code that
// adds a mission must first look for the same scene and ID.
class persistancePlayerMissionInfo {
  public:
    static constexpr auto nrbfClassName = "persistancePlayerMissionInfo";

    int playerID = 0;
    std::vector<persistanceMissionInfo> missionsList;

    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistancePlayerMissionInfo;
        return std::tuple{nrbf::member("playerID", &S::playerID),
                          nrbf::member("missionsList", &S::missionsList)};
    }
};

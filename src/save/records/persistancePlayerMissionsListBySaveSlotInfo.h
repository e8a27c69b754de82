// One slot of the missions save file: the slot number and its player records.
#pragma once

#include <tuple>
#include <vector>

#include "engine/io/nrbf/nrbfCodec.h"
#include "src/save/records/persistancePlayerMissionInfo.h"

class persistancePlayerMissionsListBySaveSlotInfo {
  public:
    static constexpr auto nrbfClassName = "persistancePlayerMissionsListBySaveSlotInfo";

    int saveNumber = 0;
    std::vector<persistancePlayerMissionInfo> playerMissionsList;

    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistancePlayerMissionsListBySaveSlotInfo;
        return std::tuple{nrbf::member("saveNumber", &S::saveNumber),
                          nrbf::member("playerMissionsList", &S::playerMissionsList)};
    }
};

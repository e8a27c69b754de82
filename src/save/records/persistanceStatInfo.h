// The stats save records: one stat's values (by position in the stats system's list), a
// player's list of them and one slot's player records.
#pragma once

#include <tuple>
#include <vector>

#include "engine/io/nrbf/nrbfCodec.h"

// Saves stat values in three levels: slot, player, stat. Slots and players are marked by a number,
// but a stat has neither name nor ID, so its place in the list is all that identifies it.
class persistanceStatInfo {
  public:
    static constexpr auto nrbfClassName = "persistanceStatInfo";

    float currentValue = 0;
    float extraCurrentValue = 0;
    // Kept beside the amounts in every entry, so yes/no stats take up an index too. With stats of
    // 80, true and 25, the third is at statsList[2].
    bool currentBoolState = false;

    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistanceStatInfo;
        return std::tuple{nrbf::member("currentValue", &S::currentValue),
                          nrbf::member("extraCurrentValue", &S::extraCurrentValue),
                          nrbf::member("currentBoolState", &S::currentBoolState)};
    }
};

class persistancePlayerStatInfo {
  public:
    static constexpr auto nrbfClassName = "persistancePlayerStatInfo";

    int playerID = 0;
    // Must keep the order of the stats system; leaving out an entry would shift all later values
    // onto the wrong stats.
    std::vector<persistanceStatInfo> statsList;

    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistancePlayerStatInfo;
        return std::tuple{nrbf::member("playerID", &S::playerID),
                          nrbf::member("statsList", &S::statsList)};
    }
};

class persistancePlayerStatsListBySaveSlotInfo {
  public:
    static constexpr auto nrbfClassName = "persistancePlayerStatsListBySaveSlotInfo";

    int saveNumber = 0;
    std::vector<persistancePlayerStatInfo> playerStatsList;

    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistancePlayerStatsListBySaveSlotInfo;
        return std::tuple{nrbf::member("saveNumber", &S::saveNumber),
                          nrbf::member("playerStatsList", &S::playerStatsList)};
    }
};

// The save records of the travel stations found: one found station (its scene and level-manager
// ID), a player's list of them, and one slot's player records.
#pragma once

#include <tuple>
#include <vector>

#include "engine/io/nrbf/nrbfCodec.h"

// Three nested records, each giving the codec a class name and a tuple that pairs member names
// with member pointers. A slot record holds player records and a player record holds stations, so
// one station is reached by slot number, then player number, then its place in the list.
class persistanceTravelStationInfo {
  public:
    static constexpr auto nrbfClassName = "persistanceTravelStationInfo";

    int sceneNumberToLoad = 0;
    int levelManagerIDToLoad = 0;

    // The quoted names are separate from the C++ identifiers, so renaming a field in code leaves
    // the name given to the codec unchanged. A new field takes part only once it is added to this
    // tuple.
    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistanceTravelStationInfo;
        return std::tuple{nrbf::member("sceneNumberToLoad", &S::sceneNumberToLoad),
                          nrbf::member("levelManagerIDToLoad", &S::levelManagerIDToLoad)};
    }
};

class persistancePlayerTravelStationInfo {
  public:
    static constexpr auto nrbfClassName = "persistancePlayerTravelStationInfo";

    int playerID = 0;
    // Empty by default, which stands for a player with no stations recorded.
    std::vector<persistanceTravelStationInfo> travelStationList;

    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistancePlayerTravelStationInfo;
        return std::tuple{nrbf::member("playerID", &S::playerID),
                          nrbf::member("travelStationList", &S::travelStationList)};
    }
};

class persistanceTravelStationListBySaveSlotInfo {
  public:
    static constexpr auto nrbfClassName = "persistanceTravelStationListBySaveSlotInfo";

    int saveNumber = 0;
    std::vector<persistancePlayerTravelStationInfo> playerTravelStationList;

    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistanceTravelStationListBySaveSlotInfo;
        return std::tuple{nrbf::member("saveNumber", &S::saveNumber),
                          nrbf::member("playerTravelStationList", &S::playerTravelStationList)};
    }
};

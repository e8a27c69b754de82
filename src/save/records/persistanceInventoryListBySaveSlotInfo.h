// One slot of an inventory, bank or vendor save file: the slot number and its player records.
#pragma once

#include <tuple>
#include <vector>

#include "engine/io/nrbf/nrbfCodec.h"
#include "src/save/records/persistanceInventoryListByPlayerInfo.h"

class persistanceInventoryListBySaveSlotInfo {
  public:
    static constexpr auto nrbfClassName = "persistanceInventoryListBySaveSlotInfo";

    int saveNumber = 0;
    bool gameSavedOnHomeMenu = false;
    std::vector<persistanceInventoryListByPlayerInfo> playerInventoryList;

    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistanceInventoryListBySaveSlotInfo;
        return std::tuple{nrbf::member("saveNumber", &S::saveNumber),
                          nrbf::member("gameSavedOnHomeMenu", &S::gameSavedOnHomeMenu),
                          nrbf::member("playerInventoryList", &S::playerInventoryList)};
    }
};

// A starting inventory authored as shared data: item names with their amounts, read by a
// character's inventory when it starts a new game.
#pragma once

#include <string>
#include <vector>

struct initialinventoryListData {
    struct initialInventoryObjectInfo {
        std::string Name;
        int amount = 0;
        bool isEquipped = false;
        bool addInventoryObject = true;
    };
    std::string Name;
    int ID = 0;
    std::vector<initialInventoryObjectInfo> initialInventoryObjectInfoList;
};

// One player's saved inventory (or a bank or vendor stock) within a slot record.
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/io/nrbf/nrbfCodec.h"
#include "src/items/crafting/craftObjectInTimeSimpleInfo.h"
#include "src/save/records/persistanceInventoryObjectInfo.h"

// Gathers one owner's items, slot settings, blueprints and crafting state under a player ID. Items
// and timed crafting jobs are records of their own, held by value, so copying this record copies
// the whole inventory.
class persistanceInventoryListByPlayerInfo {
  public:
    static constexpr auto nrbfClassName = "persistanceInventoryListByPlayerInfo";

    int playerID = 0;
    // A separate setting, not the length of inventoryObjectList; infiniteSlots likewise stands
    // beside the number and does not replace it.
    int inventorySlotAmount = 0;
    bool infiniteSlots = false;
    std::vector<persistanceInventoryObjectInfo> inventoryObjectList;
    bool useOnlyBlueprintsUnlocked = false;
    std::vector<std::string> blueprintsUnlockedList;
    // Stored separately from the job list below, so code that fills the record must set both.
    bool anyObjectToCraftInTimeActive = false;
    std::vector<craftObjectInTimeSimpleInfo> craftObjectInTimeSimpleInfoList;
    // Null for a character without crafting.
    std::optional<std::vector<std::string>> objectCategoriesToCraftAvailableAtAnyMoment =
        std::vector<std::string>{};
    // Refers to the weapon by name, so reordering the item list does not affect it.
    std::string lastWeaponCarriedOnHandsName;

    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistanceInventoryListByPlayerInfo;
        // The category list is the one optional member. A default record holds an empty list
        // there, which is a different state from null, and code that copies the record should keep
        // the two apart.
        return std::tuple{
            nrbf::member("playerID", &S::playerID),
            nrbf::member("inventorySlotAmount", &S::inventorySlotAmount),
            nrbf::member("infiniteSlots", &S::infiniteSlots),
            nrbf::member("inventoryObjectList", &S::inventoryObjectList),
            nrbf::member("useOnlyBlueprintsUnlocked", &S::useOnlyBlueprintsUnlocked),
            nrbf::member("blueprintsUnlockedList", &S::blueprintsUnlockedList),
            nrbf::member("anyObjectToCraftInTimeActive", &S::anyObjectToCraftInTimeActive),
            nrbf::member("craftObjectInTimeSimpleInfoList", &S::craftObjectInTimeSimpleInfoList),
            nrbf::member("objectCategoriesToCraftAvailableAtAnyMoment",
                         &S::objectCategoriesToCraftAvailableAtAnyMoment),
            nrbf::member("lastWeaponCarriedOnHandsName", &S::lastWeaponCarriedOnHandsName)};
    }
};

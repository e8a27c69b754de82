// The plain records of the reward layer: what an entitlement gives and where, as they are kept
// in the preferences store (JSON, field names as written).
#pragma once

#include <string>
#include <vector>

#include "engine/io/jsonSchema.h"

struct ItemReward {
    std::string itemName;
    int amount = 1;
    ENGINE_JSON_RECORD(ItemReward, itemName, amount)
};

// Scene build indices, both ends included.
struct LevelRange {
    int startLevel = 0;
    int endLevel = 0;
    ENGINE_JSON_RECORD(LevelRange, startLevel, endLevel)
};

struct FlagEntry {
    std::string name;
    bool value = false;
    ENGINE_JSON_RECORD(FlagEntry, name, value)
};

struct Entitlement {
    std::string id;
    std::vector<ItemReward> items;
    int money = 0;
    int experience = 0;
    int inventorySlots = 0;
    bool perRange = false;
    std::vector<LevelRange> ranges;
    std::vector<std::string> deliveredKeys;
    std::vector<std::string> flagsOn;
    std::vector<std::string> flagsOff;
    bool preventRedelivery = false;
    ENGINE_JSON_RECORD(Entitlement, id, items, money, experience, inventorySlots, perRange, ranges,
                       deliveredKeys, flagsOn, flagsOff, preventRedelivery)
};

struct RewardState {
    std::vector<Entitlement> entitlements;
    std::vector<FlagEntry> flags;
    std::vector<std::string> completedEntitlementIds;
    ENGINE_JSON_RECORD(RewardState, entitlements, flags, completedEntitlementIds)
};

// The record of older versions, read once and migrated into an entitlement.
struct PendingRewards {
    std::vector<ItemReward> items;
    int money = 0;
    int experience = 0;
    ENGINE_JSON_RECORD(PendingRewards, items, money, experience)
};

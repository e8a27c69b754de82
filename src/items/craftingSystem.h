// The character's crafting: unlocked blueprints and timed crafts. This declaration holds what
// the framework core reads, writes and calls.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/core/events/eventParameters.h"
#include "src/items/craftObjectInTimeSimpleInfo.h"
#include "src/prelude.h"

class craftingSystem : public engine::Behaviour {
  public:
    std::vector<std::string> blueprintsUnlockedList;
    bool useOnlyBlueprintsUnlocked = false;
    // Categories craftable outside stations.
    std::vector<std::string> objectCategoriesToCraftAvailableAtAnyMoment;
    bool useEventOnUnlockBlueprint = false;
    eventParameters::eventToCallWithString eventOnUnlockBlueprint;
    std::string extraMessageOnUnlockBlueprint;

    // Run-time state: the timed crafts running (kept here while no crafting menu exists).
    std::vector<craftObjectInTimeSimpleInfo> craftObjectInTimeInfoList;
    bool craftInTimeActive = false;

    // Adds the name unless present, raising the unlock event list.
    virtual void addNewBlueprintsUnlockedElement(const std::string& newBlueprintsUnlockedElement);
    // Replaces the unlocked list with a copy.
    virtual void setBlueprintsUnlockedListValue(const std::vector<std::string>& newList);
    virtual void setUseOnlyBlueprintsUnlockedState(bool state);
    virtual bool anyObjectToCraftInTimeActive();
    virtual std::vector<craftObjectInTimeSimpleInfo>* getCraftObjectInTimeInfoList();
    // Appends one timed craft per record.
    virtual void setCraftObjectInTimeInfoList(
        const std::vector<craftObjectInTimeSimpleInfo>& newCraftObjectInTimeSimpleInfoList);
};

// A named reward designers describe once: given directly in the current scene (a giver, a
// button, a test) or queued as an entitlement (daily rewards). A direct give uses experience,
// money, items, the objects to switch and the callback list; an entitlement uses experience,
// money, items, the level ranges and the flags.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "src/mobile/rewards/RewardTypes.h"
#include "src/prelude.h"

class RewardManager;

struct RewardPreset {
    std::string presetName = "Daily_Reward_Day1";
    bool giveExperience = false;
    int experienceAmount = 100;
    bool giveMoney = false;
    int moneyAmount = 50;
    std::vector<ItemReward> items;
    std::vector<Ref<SceneObject>> activateObjects;
    std::vector<Ref<SceneObject>> deactivateObjects;
    std::vector<std::string> setFlagsOn;
    std::vector<std::string> setFlagsOff;
    engine::Event<> onRewardGiven;
    bool useLevelRestriction = true;
    std::vector<LevelRange> allowedLevels;
    bool perRangeDelivery = true;
    bool giveOnlyOncePerRange = true;

    // Gives the preset in the current scene; false when the level lies outside its ranges or it
    // was already given in this range (with `useSave`).
    bool Give(RewardManager& manager, bool useSave);
    // The first of `allowedLevels` holding the level, or none.
    std::optional<LevelRange> GetCurrentRange(int level) const;
    // "Reward_<name>_NoRange" or "Reward_<name>_Range_<start>_<end>".
    std::string GetSaveKey(const std::optional<LevelRange>& range) const;
    bool IsAlreadyGiven(const std::optional<LevelRange>& range) const;
    void MarkAsGiven(const std::optional<LevelRange>& range) const;
};

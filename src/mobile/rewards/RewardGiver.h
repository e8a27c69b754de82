// Gives a reward preset through the reward manager when the player walks into its trigger (or a
// button calls it), once when `giveOnlyOnce`: the given state is kept in the preferences store
// under "Giver_<object name>_<preset>", so two givers of one name and preset share it.
#pragma once

#include <string>

#include "engine/core/behaviour.h"

class RewardGiver : public engine::Behaviour {
  public:
    std::string presetName = "Daily_Reward_Day1";
    bool giveOnlyOnce = true;
    bool alreadyGiven = false;

    void GiveReward();
    void TestGiveReward() { GiveReward(); }
    std::string saveKey() const;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
};

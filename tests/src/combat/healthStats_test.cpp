// Health and the character's stats: each change sets the "Current Health" stat to the health
// left, so a stat that sends its value on update tells its listeners once per change, and a
// listener bound back to health does not loop.
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "src/progression/playerStatsSystem.h"
#include "tests/src/combat/combatScene.h"

namespace {

TEST_F(CombatScene, HealthSetsItsStatsAndAStatBoundBackToHealthDoesNotLoop) {
    health& owner = target(100);
    auto& stats = owner.sceneObject().addComponent<playerStatsSystem>();
    stats.statInfoList.resize(2);
    stats.statInfoList[0].Name = "Current Health";
    stats.statInfoList[0].currentValue = 100;
    stats.statInfoList[0].useEventToSendValueOnUpdateStat = true;
    std::vector<std::pair<int, float>> sent;
    stats.statInfoList[0].eventToSendValueOnUpdateStat.addListener([&](int index, float value) {
        sent.emplace_back(index, value);
        owner.updateHealthAmountWithoutUpdatingStatManager(index, value);
    });
    stats.statInfoList[1].Name = "Max Health";
    owner.playerStatsManager = &stats;
    owner.hasPlayerStatsManager = true;

    hit(owner.sceneObject(), 30);
    EXPECT_FLOAT_EQ(owner.healthAmount, 70);
    EXPECT_FLOAT_EQ(stats.getStatValue("Current Health"), 70);
    owner.getHealth(10);
    EXPECT_FLOAT_EQ(stats.getStatValue("Current Health"), 80);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), (std::pair<int, float>{0, 80}));
    EXPECT_FLOAT_EQ(owner.healthAmount, 80);
}

}  // namespace

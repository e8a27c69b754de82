// A shield and the character's stats: every change sets the "Current Shield" and "Max Shield"
// stats to the shield's values (a stat bound back to the shield is told once and does not loop),
// and amounts from outside never take the shield out of 0 .. its maximum.
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "src/combat/health/shieldSystem.h"
#include "src/progression/playerStatsSystem.h"
#include "tests/src/combat/combatScene.h"

namespace {

class ShieldStats : public CombatScene {
  protected:
    health* owner = nullptr;
    shieldSystem* shield = nullptr;
    playerStatsSystem* stats = nullptr;
    std::vector<std::pair<int, float>> sent;

    void SetUp() override {
        owner = &target(100);
        stats = &owner->sceneObject().addComponent<playerStatsSystem>();
        stats->statInfoList.resize(2);
        stats->statInfoList[0].Name = "Current Shield";
        stats->statInfoList[0].useEventToSendValueOnUpdateStat = true;
        stats->statInfoList[0].eventToSendValueOnUpdateStat.addListener(
            [this](int index, float value) {
                sent.emplace_back(index, value);
                shield->updateShieldAmountWithoutUpdatingStatManager(index, value);
            });
        stats->statInfoList[1].Name = "Max Shield";
        shield = &owner->sceneObject().addComponent<shieldSystem>();
        shield->shieldAmount = 100;
        shield->playerStatsManager = stats;
        owner->mainShieldSystem = shield;
        owner->useShield = true;
        step();
    }
};

TEST_F(ShieldStats, EveryChangeSetsTheStatsToTheShieldsValues) {
    hit(owner->sceneObject(), 30);
    EXPECT_FLOAT_EQ(shield->shieldAmount, 70);
    EXPECT_FLOAT_EQ(stats->getStatValue("Current Shield"), 70);
    shield->getShield(10);
    EXPECT_FLOAT_EQ(stats->getStatValue("Current Shield"), 80);
    // The stat sends each value once, as it is.
    EXPECT_EQ(sent, (std::vector<std::pair<int, float>>{{0, 70}, {0, 80}}));

    shield->increaseMaxShieldAmountByMultiplier(2);
    EXPECT_FLOAT_EQ(stats->getStatValue("Max Shield"), 200);
    EXPECT_FLOAT_EQ(stats->getStatValue("Current Shield"), 200);
    EXPECT_FLOAT_EQ(shield->shieldAmount, 200);
    EXPECT_FLOAT_EQ(shield->auxShieldAmount, 200);
}

TEST_F(ShieldStats, AmountsFromOutsideStayWithinEmptyAndFull) {
    shield->getShield(-500);
    EXPECT_FLOAT_EQ(shield->shieldAmount, 0);
    EXPECT_FLOAT_EQ(stats->getStatValue("Current Shield"), 0);
    shield->getShield(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(shield->shieldAmount, 0);
    EXPECT_FLOAT_EQ(shield->auxShieldAmount, 0);
    EXPECT_EQ(warnings(), 1);
    // The shield still works after the bad amount.
    shield->getShield(40);
    hit(owner->sceneObject(), 15);
    EXPECT_FLOAT_EQ(shield->shieldAmount, 25);
    EXPECT_FLOAT_EQ(owner->healthAmount, 100);
}

}  // namespace

// Presets given in a scene once per range, givers that remember their gift, and daily rewards:
// one claim per calendar day (a clock set back gives nothing twice), paid in shop coins at once
// and in goods in the levels of the day preset's ranges, across restarts.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/io/preferences.h"
#include "engine/platform/dailyRewardsService.h"
#include "src/mobile/rewards/DailyRewardPrefabToggle.h"
#include "src/mobile/rewards/DailyRewardQRNBridge.h"
#include "src/mobile/rewards/NewGameMenu.h"
#include "src/mobile/rewards/RewardGiver.h"
#include "src/mobile/rewards/ShopCurrencyStore.h"
#include "tests/src/mobile/rewardScene.h"

using engine::DailyRewardsService;
using engine::Preferences;

namespace {

RewardPreset coinsPreset(const std::string& name, int money, std::vector<LevelRange> ranges) {
    RewardPreset p;
    p.presetName = name;
    p.giveMoney = true;
    p.moneyAmount = money;
    p.allowedLevels = std::move(ranges);
    return p;
}

class DailyRewards : public RewardScene {
  protected:
    std::int64_t clock = 1'800'000'000;  // a fixed day, noon-ish
    void SetUp() override {
        DailyRewardsService::setClock([this] { return clock; });
        configure = [](RewardManager& m) {
            m.allPresets = {coinsPreset("Daily_Day1", 40, {}), coinsPreset("Daily_Day2", 60, {}),
                            coinsPreset("Gift", 25, {{2, 13}, {14, 15}})};
        };
        RewardScene::SetUp();
    }
    void TearDown() override {
        DailyRewardsService::setClock(nullptr);
        RewardScene::TearDown();
    }
    // The main menu's daily-rewards package with its bridge, as the menu scene holds them.
    DailyRewardsService& menuPackage() {
        auto& holder = engine::SceneObject::create("Daily Rewards");
        auto& daily = holder.addComponent<DailyRewardsService>();
        daily.rewards = {{"coins", 10}, {"coins", 20}, {"coins", 30}};
        holder.addComponent<DailyRewardQRNBridge>();
        step(1);
        return daily;
    }
};

}  // namespace

TEST_F(DailyRewards, APresetIsGivenOncePerRangeAndNeverOutsideItsRanges) {
    const std::pair<int, bool> visits[] = {{4, true}, {9, false}, {14, true}, {16, false}};
    for (auto [scene, given] : visits) {
        enter(scene);
        log->clear();
        EXPECT_EQ(rewards().GivePreset("Gift"), given) << "scene " << scene;
        EXPECT_EQ(money(), given ? 25 : 0) << "scene " << scene;
    }
    EXPECT_TRUE(log->contains("Пресет 'Gift': уровень 16 вне разрешённых диапазонов"));
    EXPECT_EQ(Preferences::getInt("Reward_Gift_Range_2_13"), 1);
    EXPECT_FALSE(rewards().GivePreset("Nothing"));
    EXPECT_TRUE(log->contains("RewardManager: пресет 'Nothing' не найден!"));
    // Without the save system nothing is remembered.
    rewards().useSaveSystem = false;
    enter(5);
    EXPECT_TRUE(rewards().GivePreset("Gift"));
    EXPECT_TRUE(rewards().GivePreset("Gift"));
    EXPECT_EQ(money(), 50);
}

TEST_F(DailyRewards, AGiverGivesOnceAndGiversOfOneNameShareTheirKey) {
    enter(3);
    auto& first = engine::SceneObject::create("Chest").addComponent<RewardGiver>();
    first.presetName = "Gift";
    step(1);
    first.GiveReward();
    first.GiveReward();
    EXPECT_EQ(money(), 25);
    enter(14);
    auto& second = engine::SceneObject::create("Chest").addComponent<RewardGiver>();
    second.presetName = "Gift";
    step(1);
    EXPECT_TRUE(second.alreadyGiven);
    second.GiveReward();
    EXPECT_EQ(money(), 0);
}

TEST_F(DailyRewards, ADayClaimedInTheMenuPaysCoinsNowAndGoodsInTheLevelOnce) {
    DailyRewardsService& daily = menuPackage();
    EXPECT_EQ(daily.claimPrize(), 1);
    EXPECT_EQ(ShopCurrencyStore::balance("coins"), 10);
    ASSERT_EQ(rewards().currentState().entitlements.size(), 1u);
    EXPECT_EQ(rewards().currentState().entitlements[0].id, "daily_Daily_Day1");
    // The same day again, and a clock set back a day: nothing more.
    EXPECT_EQ(daily.claimPrize(), 0);
    clock -= 86400;
    EXPECT_EQ(daily.claimPrize(), 0);
    clock += 86400;
    EXPECT_EQ(ShopCurrencyStore::balance("coins"), 10);

    // Restarted: the claim and the pending goods are still there; the level pays the goods.
    restart();
    DailyRewardsService& again = menuPackage();
    EXPECT_EQ(again.availableReward(), 0);
    enter(3);
    wait(2.5f);
    EXPECT_EQ(money(), 40);
    enter(4);
    wait(2.5f);
    EXPECT_EQ(money(), 0);

    // The next calendar day offers day 2.
    clock += 86400;
    restart();
    EXPECT_EQ(menuPackage().claimPrize(), 2);
    EXPECT_EQ(ShopCurrencyStore::balance("coins"), 30);
    enter(5);
    wait(2.5f);
    EXPECT_EQ(money(), 60);
}

TEST_F(DailyRewards, TheAvailableToggleFiresOncePerNewDay) {
    auto& holder = engine::SceneObject::create("Daily Rewards");
    auto& daily = holder.addComponent<DailyRewardsService>();
    daily.rewards = {{"coins", 10}, {"coins", 20}};
    auto& toggle = holder.addComponent<DailyRewardPrefabToggle>();
    toggle.fireAvailableOnlyOnce = true;
    toggle.resetOnceFlagOnNewCycle = true;
    int fired = 0;
    toggle.onRewardAvailable.addListener([&] { ++fired; });
    wait(1);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(toggle.initialApplied);
    // The same available day seen again later does not fire.
    EXPECT_FALSE(toggle.CanFireAvailable());
    daily.claimPrize();
    clock += 86400;
    EXPECT_TRUE(toggle.CanFireAvailable());
}

// A new game starts the daily cycle again at day 1, but not on the day already claimed: the
// claimed day's prize is not paid twice by starting a new game.
TEST_F(DailyRewards, ANewGameDoesNotMakeTheDayClaimedClaimableAgain) {
    EXPECT_EQ(menuPackage().claimPrize(), 1);
    clock += 86400;
    restart();
    EXPECT_EQ(menuPackage().claimPrize(), 2);
    EXPECT_EQ(ShopCurrencyStore::balance("coins"), 30);

    // The new game menu's Story 1, then the main menu again on the same day.
    auto& newGame = engine::SceneObject::create("New Game").addComponent<NewGameMenu>();
    newGame.storyScene1 = 3;
    newGame.StartStory1();
    step(2);
    enter(0);
    DailyRewardsService& daily = menuPackage();
    EXPECT_EQ(daily.availableReward(), 0);
    EXPECT_EQ(daily.claimPrize(), 0);
    EXPECT_EQ(ShopCurrencyStore::balance("coins"), 30);

    // The next day the new game's cycle begins at day 1.
    clock += 86400;
    restart();
    EXPECT_EQ(menuPackage().claimPrize(), 1);
    EXPECT_EQ(ShopCurrencyStore::balance("coins"), 40);
}

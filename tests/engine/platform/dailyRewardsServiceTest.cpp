// Daily rewards across simulated days, persisted in the preferences store.
#include <gtest/gtest.h>

#include "engine/io/preferences.h"
#include "engine/platform/dailyRewardsService.h"
#include "engine/platform/dailyRewardsView.h"
#include "tests/engine/io/tempFolder.h"
#include "tests/support/sceneFixture.h"

using namespace engine;

namespace {

// Drives the service with a clock the test can move and a temporary preferences folder, so days
// pass instantly and saved state stays private to the test.
class DailyRewardsTest : public testing_support::SceneFixture {
  protected:
    void SetUp() override {
        Preferences::setFolder(folder.path());
        // The lambda reads the member at each call, so changing clock moves the service's time at
        // once.
        DailyRewardsService::setClock([this] { return clock; });
    }
    void TearDown() override {
        // The installed clock points into this fixture and must be dropped before the fixture is
        // destroyed.
        DailyRewardsService::setClock(nullptr);
        Preferences::setFolder(folder.path());
    }
    // Days count from 1, so this table pays 10, 20 and 50 for days 1 to 3.
    DailyRewardsService& service() {
        auto& s = objectWith<DailyRewardsService>("Daily Rewards");
        s.rewards = {{"coins", 10}, {"coins", 20}, {"coins", 50}};
        s.onClaimPrize.addListener([this](int day) { claimed.push_back(day); });
        return s;
    }
    // The LL suffix makes the product 64 bits wide before it is added.
    void nextDay(int days = 1) { clock += 86400LL * days; }

    engine::test::TempFolder folder;
    std::int64_t clock = 1700000000;  // a weekday noon-ish, far from any change of day
    std::vector<int> claimed;
};

// A return of 0 means nothing to claim, while amounts outside days 1 to 3 give no value at all.
TEST_F(DailyRewardsTest, OneClaimPerDayCyclingThroughTheTable) {
    DailyRewardsService& s = service();
    EXPECT_EQ(DailyRewardsService::instance(), &s);
    EXPECT_EQ(s.availableReward(), 1);
    EXPECT_EQ(s.rewardAmount(3), 50);
    EXPECT_EQ(s.rewardAmount(4), std::nullopt);
    EXPECT_EQ(s.rewardAmount(0), std::nullopt);

    EXPECT_EQ(s.claimPrize(), 1);
    EXPECT_EQ(s.availableReward(), 0);
    EXPECT_EQ(s.claimPrize(), 0);  // nothing twice a day
    clock += 3600;
    EXPECT_EQ(s.availableReward(), 0);
    // Day 1 is already claimed, so three more days give 2, 3 and then 1 again as the table wraps.
    for (int day : {2, 3, 1}) {
        nextDay();
        EXPECT_EQ(s.availableReward(), day);
        EXPECT_EQ(s.claimPrize(), day);
    }
    EXPECT_EQ(claimed, (std::vector<int>{1, 2, 3, 1}));
}

TEST_F(DailyRewardsTest, StateSurvivesARestartAndAMissedDayStartsOver) {
    service().claimPrize();
    nextDay();
    service().claimPrize();
    Preferences::reload();  // a new run of the game
    DailyRewardsService& again = service();
    EXPECT_EQ(again.lastReward(), 2);
    EXPECT_EQ(again.availableReward(), 0);
    // Two days after the last claim, one full day was missed and the count restarts at 1. Without
    // the reset rule, it continues from 2 to 3.
    nextDay(2);
    EXPECT_EQ(again.availableReward(), 1);
    again.resetOnMissedDay = false;
    EXPECT_EQ(again.availableReward(), 3);
    clock -= 86400 * 5;  // the clock went back: nothing to claim
    EXPECT_EQ(again.availableReward(), 0);
    // Unlocking all days bypasses the time check, so day 3 is available even with the clock turned
    // back.
    again.unlockAllDays = true;
    EXPECT_EQ(again.availableReward(), 3);
}

TEST_F(DailyRewardsTest, KeysAndTheView) {
    DailyRewardsService& s = service();
    s.instanceNumber = 7;
    EXPECT_EQ(s.preferenceKeys(),
              (std::vector<std::string>{"LastReward", "LastRewardTime", "DebugTime",
                                        "DailyRewardsLastSeen_7"}));
    // The key ends in 1 because the component woke before instanceNumber became 7.
    EXPECT_TRUE(Preferences::hasKey("DailyRewardsLastSeen_1"));  // written at wake

    DailyRewardsView& view = s.sceneObject().addComponent<DailyRewardsView>();
    view.service = &s;
    view.refresh();
    EXPECT_EQ(view.availableDay, 1);
    s.claimPrize();
    view.refresh();
    EXPECT_EQ(view.availableDay, 0);
    EXPECT_EQ(view.lastClaimedDay, 1);

    // The stored text is an offset in seconds: 86400 moves the service one day past the claim of
    // day 1, so day 2 opens.
    Preferences::setString("DebugTime", std::to_string(86400));  // the package's debug clock
    EXPECT_EQ(s.availableReward(), 2);
}

}  // namespace

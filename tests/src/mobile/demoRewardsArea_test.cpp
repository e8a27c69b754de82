// The rewards area of the course run for fixed frames, with the ad service's stand-in stepped:
// the new game menu opens and closes with Back, the shop's rewarded video pays its coins once,
// and the daily reward screen's Claim takes day 1 and pays its prize once.
#include <cstdint>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "content/levels/course/demoRewards.h"
#include "engine/io/preferences.h"
#include "engine/platform/adMediationService.h"
#include "engine/platform/dailyRewardsService.h"
#include "engine/platform/network.h"
#include "src/mobile/ads/AdMediationManager.h"
#include "src/mobile/rewards/ShopCurrencyStore.h"
#include "tests/support/demoLevelFixture.h"

namespace {

using engine::AdMediationService;

class DemoRewardsArea : public testing_support::DemoLevelFixture {
  protected:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("demo_rewards_" + std::to_string(::getpid()));

    void SetUp() override {
        std::filesystem::create_directories(folder);
        engine::Preferences::setFolder(folder.string());
        engine::Preferences::deleteAll();
        engine::DailyRewardsService::setClock([] { return std::int64_t(1'800'000'000); });
        engine::Network::setInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        AdMediationService::instance().setDeliveryMode(engine::AdServiceThread::Mode::Stepped);
        DemoLevelFixture::SetUp();
        // The ad manager as the game's start creates it, before the first level.
        engine::SceneObject& holder = engine::SceneObject::create("Ads");
        holder.setActive(false);
        holder.addComponent<AdMediationManager>().appKey = "test-key";
        holder.setActive(true);
    }
    void TearDown() override {
        engine::Network::resetOverride();
        engine::DailyRewardsService::setClock(nullptr);
        engine::Preferences::setFolder("");
        std::filesystem::remove_all(folder);
    }
};

TEST_F(DemoRewardsArea, TheMenuOpensAndClosesAndEachRewardPaysOnce) {
    while (content::levelTime() < content::kRewardsEnd) {
        step(1);
        AdMediationService::instance().drain();
    }
    const char* inOrder[] = {"new game menu open: Story 1, Story 2, Arena, Back",
                             "new game menu closed with Back",
                             "shop open, a rewarded video is ready",
                             "the rewarded video paid 50 shop coins",
                             "daily reward screen, day 1 can be claimed",
                             "the daily reward paid 10 shop coins"};
    int at = 0;
    for (const char* line : inOrder) {
        at = lineOf(line, "rewards", at);
        ASSERT_GE(at, 0) << line;
    }
    EXPECT_EQ(ShopCurrencyStore::balance("coins"), 60);
    ASSERT_NE(engine::DailyRewardsService::instance(), nullptr);
    EXPECT_EQ(engine::DailyRewardsService::instance()->lastReward(), 1);
    EXPECT_EQ(engine::DailyRewardsService::instance()->availableReward(), 0);
    expectOnStrip(player->transform().position());
}

}  // namespace

// The rewards area's gifts, played with the rewards area as the run plays them: the daily badge
// shows while a day can be claimed and goes when the daily screen's Claim takes it; the gift box
// pays its preset once as the player walks in, its ribbon goes, and the reward flag keeps it
// gone when the box is set out again.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "content/levels/course/demoRewardsGifts.h"
#include "content/scenes/levelBuilder.h"
#include "engine/core/sceneObject.h"
#include "engine/platform/dailyRewardsService.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/vendors/currencySystem.h"
#include "tests/content/adStandIn.h"
#include "tests/support/demoLevelFixture.h"
#include "tests/support/testSaveFolder.h"

namespace {

using testing_support::AdStandIn;

class RewardGifts : public testing_support::DemoLevelFixture {
  protected:
    testing_support::TestSaveFolder folder{"reward_gifts"};

    void SetUp() override {
        engine::DailyRewardsService::setClock([] { return std::int64_t(1'800'000'000); });
        content::setLevelAreasOnly({"rewards", "gifts"});
        DemoLevelFixture::SetUp();
    }
    void TearDown() override {
        content::setLevelAreasOnly({});
        engine::DailyRewardsService::setClock(nullptr);
    }
    int wallet() const {
        auto* registry = player->getComponent<playerComponentsManager>();
        return static_cast<int>(registry->getCurrencySystem()->getCurrentMoneyAmount());
    }
    static std::string journal() {
        std::string all;
        for (const std::string& line : lines) all += line + "\n";
        return all;
    }
};

TEST_F(RewardGifts, TheBadgeGoesAtTheClaimAndTheGiftBoxPaysOnceAndStaysOpened) {
    AdStandIn ads;
    const int before = wallet();
    while (content::levelTime() < content::kGiftsEnd) {
        step(1);
        AdStandIn::deliverAds();
    }
    const int shows = lineOf("gifts: the daily reward badge shows, a day can be claimed");
    const int claim = lineOf("the daily reward paid 10 shop coins", "rewards");
    const int goes = lineOf("gifts: the badge goes, day 1 was claimed");
    ASSERT_GE(shows, 0) << journal();
    EXPECT_LT(shows, goes);
    EXPECT_LT(goes, claim);
    EXPECT_GE(lineOf("the gift box paid 25; its ribbon is gone, the flag \"Welcome_Gift_Opened\" "
                     "is on",
                     "gifts"),
              0)
        << journal();
    EXPECT_EQ(wallet(), before + content::kGiftMoney);

    // Set out again (as a level built anew sets it out), the box stays opened and pays nothing.
    engine::SceneObject* gifts = engine::SceneObject::find("Gifts");
    ASSERT_NE(gifts, nullptr);
    gifts->setActive(false);
    step(2);
    gifts->setActive(true);
    step(2);
    EXPECT_EQ(engine::SceneObject::find("Gift Ribbon"), nullptr);
    EXPECT_EQ(wallet(), before + content::kGiftMoney);
    expectOnStrip(player->transform().position());
}

}  // namespace

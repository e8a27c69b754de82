// The mission board's doubled reward, played as the run plays it: the board's entry clicked and
// accepted, the walk to the supply drop, and the mission-complete panel's Double clicked, which
// plays a rewarded video of the ad stand-in and pays the reward twice into the wallet; without an
// ad service the Double button cannot be clicked and Claim pays it once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "content/levels/course/demoRewardsMission.h"
#include "content/scenes/levelBuilder.h"
#include "engine/core/objectQueries.h"
#include "src/progression/missions/objectiveEventSystem.h"
#include "tests/content/adStandIn.h"
#include "tests/support/demoLevelFixture.h"
#include "tests/support/testSaveFolder.h"

namespace {

using testing_support::AdStandIn;

objectiveEventSystem* suppliesMission() {
    for (objectiveEventSystem* m : engine::findObjectsOfType<objectiveEventSystem>(true))
        if (m->generalObjectiveName == content::kSuppliesMission) return m;
    return nullptr;
}

class MissionRewardDoubled : public testing_support::DemoLevelFixture {
  protected:
    testing_support::TestSaveFolder folder{"mission_reward_doubled"};
    std::unique_ptr<AdStandIn> ads;

    void SetUp() override {
        content::setLevelAreasOnly({"mission reward"});
        DemoLevelFixture::SetUp();
    }
    void TearDown() override { content::setLevelAreasOnly({}); }

    void playTheWindow() {
        while (content::levelTime() < content::kMissionRewardEnd) {
            step(1);
            if (ads) AdStandIn::deliverAds();
        }
    }
    static std::string journal() {
        std::string all;
        for (const std::string& line : lines) all += line + "\n";
        return all;
    }
};

TEST_F(MissionRewardDoubled, DoubleWatchesAVideoAndPaysTheRewardTwice) {
    ads = std::make_unique<AdStandIn>();
    playTheWindow();
    const char* inOrder[] = {
        "click the board entry \"Fetch The Supplies\"",
        "click Accept on \"Fetch The Supplies\"",
        "the mission complete panel offers Claim and Double; Double can be clicked",
        "click Double: a rewarded video of the ad stand-in",
        "the panel closed; the wallet got 80 (the reward doubled)",
    };
    int at = 0;
    for (const char* line : inOrder) {
        at = lineOf(line, "mission reward", at);
        ASSERT_GE(at, 0) << line << "\n" << journal();
    }
    const auto calls = AdStandIn::service().calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "show(RewardedVideo, default)"), 1);
    objectiveEventSystem* mission = suppliesMission();
    ASSERT_NE(mission, nullptr);
    EXPECT_TRUE(mission->isObjectiveComplete());
    EXPECT_TRUE(mission->rewardsObtained);
    expectOnStrip(player->transform().position());
}

TEST_F(MissionRewardDoubled, WithoutAnAdServiceClaimPaysTheRewardOnce) {
    playTheWindow();
    EXPECT_GE(lineOf("Double waits for a video", "mission reward"), 0) << journal();
    EXPECT_GE(lineOf("click Claim", "mission reward"), 0) << journal();
    EXPECT_GE(lineOf("the wallet got 40 (the reward once)", "mission reward"), 0) << journal();
}

}  // namespace

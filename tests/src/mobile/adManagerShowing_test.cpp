// Showing ads through the manager against the in-process ad service: each request ends in at
// most one game callback, on the frame loop; cooldowns run from the shown report; waits are
// bounded; the resume check settles a show whose reports never came.
#include <string>
#include <vector>

#include "engine/platform/adMediationService.h"
#include "engine/platform/network.h"
#include "src/mobile/ads/AdMediationManager.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::AdMediationScript;
using engine::AdMediationService;
using engine::AdServiceThread;
using engine::AdType;
using Result = AdMediationScript::ShowOutcome::Result;

class AdManagerShowing : public testing_support::SceneFixture {
  protected:
    AdMediationManager* manager = nullptr;
    // What the game was told, in order: "reward" or "notReady".
    std::vector<std::string> told;

    void SetUp() override {
        engine::Network::setInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        ads().setDeliveryMode(AdServiceThread::Mode::Stepped);
    }
    void TearDown() override { engine::Network::resetOverride(); }
    AdMediationService& ads() { return AdMediationService::instance(); }

    // A started manager with one interstitial and one rewarded video loaded.
    AdMediationManager& started() {
        engine::SceneObject& holder = object("Ads");
        holder.setActive(false);
        manager = &holder.addComponent<AdMediationManager>();
        manager->appKey = "test-key";
        manager->enableVerboseLogging = true;
        holder.setActive(true);
        settle();
        EXPECT_TRUE(manager->IsInitialized);
        EXPECT_TRUE(ads().isLoaded(AdType::Interstitial));
        EXPECT_TRUE(ads().isLoaded(AdType::RewardedVideo));
        return *manager;
    }
    // Lets the service deliver everything and the frame loop handle it.
    void settle() {
        step(1);
        ads().drain();
        step(1);
        ads().drain();
        step(1);
    }
    AdMediationManager::Callback reward() {
        return [this] { told.push_back("reward"); };
    }
    AdMediationManager::Callback notReady() {
        return [this] { told.push_back("notReady"); };
    }
    // Whether a log line holds the text (the manager's lines carry values after fixed words).
    bool said(const std::string& part) const {
        for (const std::string& m : log.messages())
            if (m.find(part) != std::string::npos) return true;
        return false;
    }
    using Strings = std::vector<std::string>;
};

TEST_F(AdManagerShowing, ARewardedVideoEndsInExactlyOneCallbackForEachOutcome) {
    struct Case {
        const char* name;
        Result result;
        bool finished;
        bool finishedAfterClosed;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"watched", Result::Shown, true, false, {"reward"}},
        {"finished report after the close", Result::Shown, true, true, {"reward"}},
        {"closed early", Result::Shown, false, false, {"notReady"}},
        {"show failed", Result::ShowFailed, false, false, {"notReady"}},
        {"show call fails", Result::CallFails, false, false, {"notReady"}},
    };
    started();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        told.clear();
        AdMediationScript::ShowOutcome outcome;
        outcome.result = c.result;
        outcome.finished = c.finished;
        outcome.finishedAfterClosed = c.finishedAfterClosed;
        ads().queueShow(AdType::RewardedVideo, outcome);
        manager->ShowRewardedVideo(reward(), notReady());
        if (c.result != Result::CallFails) {
            // Nothing is told before the reports reach the frame loop.
            EXPECT_TRUE(told.empty());
            EXPECT_TRUE(manager->isAdShowing());
        }
        settle();
        EXPECT_EQ(told, c.expected);
        EXPECT_FALSE(manager->isAdShowing());
        // Late or repeated frames tell nothing more.
        settle();
        EXPECT_EQ(told, c.expected);
    }
    EXPECT_TRUE(
        said("[AdMediation] Show(RewardedVideo) exception: "
             "the ad view could not be created"));
}

TEST_F(AdManagerShowing, AnInterstitialCooldownRunsFromTheShownReportAndLeavesRewardedFree) {
    started();
    manager->ShowInterstitial(notReady());
    // A second request while the first shows is refused inside the call.
    manager->ShowRewardedVideo(reward(), notReady());
    EXPECT_EQ(told, Strings{"notReady"});
    settle();
    // A closed interstitial is a completed show: no callback.
    EXPECT_EQ(told, Strings{"notReady"});
    EXPECT_FALSE(manager->isAdShowing());
    EXPECT_NEAR(manager->GetSecondsUntilNextInterstitial(), 60, 0.1f);

    told.clear();
    manager->ShowInterstitial(notReady());
    EXPECT_EQ(told, Strings{"notReady"});
    EXPECT_TRUE(said("[AdMediation] Interstitial: кулдаун — ещё"));
    EXPECT_FALSE(manager->isAdShowing());

    // Rewarded videos have no cooldown by default.
    told.clear();
    manager->ShowRewardedVideo(reward(), notReady());
    settle();
    EXPECT_EQ(told, Strings{"reward"});

    step(60, 1.0f);
    EXPECT_TRUE(manager->IsIntCooldownReady());
    ads().drain();
    step(1);
    told.clear();
    manager->ShowInterstitial(notReady());
    EXPECT_TRUE(manager->isAdShowing());
    settle();
    EXPECT_TRUE(told.empty());
}

TEST_F(AdManagerShowing, ASharedLimitLetsARewardedVideoBlockInterstitials) {
    started();
    manager->useSharedTimeLimitForBothTypes = true;
    manager->ShowRewardedVideo(reward(), notReady());
    settle();
    EXPECT_EQ(told, Strings{"reward"});
    EXPECT_GT(manager->GetSecondsUntilNextInterstitial(), 59);
    // Without the rewarded limit rewarded videos stay free.
    EXPECT_EQ(manager->GetSecondsUntilNextRewardedVideo(), 0);
    manager->enableRewardedTimeLimit = true;
    EXPECT_GT(manager->GetSecondsUntilNextRewardedVideo(), 59);
    manager->ResetRewardedVideoTimer();
    EXPECT_EQ(manager->GetSecondsUntilNextRewardedVideo(), 0);
    EXPECT_EQ(manager->GetSecondsUntilNextInterstitial(), 0);
}

TEST_F(AdManagerShowing, WaitsForLoadingAreBoundedAndASecondRequestIsRefusedAtOnce) {
    started();
    // Nothing loads any more: the loaded ads are used up first.
    AdMediationScript::LoadOutcome empty;
    empty.fill = false;
    ads().setDefaultLoad(AdType::RewardedVideo, empty);
    manager->ShowRewardedVideo(reward(), notReady());
    settle();
    ASSERT_EQ(told, Strings{"reward"});
    ASSERT_FALSE(ads().isLoaded(AdType::RewardedVideo));

    told.clear();
    manager->ShowRewardedVideo(reward(), notReady());
    EXPECT_TRUE(manager->IsWaitingForRew);
    manager->ShowRewardedVideo(reward(), notReady());
    EXPECT_EQ(told, Strings{"notReady"});
    step(40, 0.25f);
    EXPECT_FALSE(manager->IsWaitingForRew);
    EXPECT_EQ(told, (Strings{"notReady", "notReady"}));
    EXPECT_TRUE(said("[AdMediation] Rewarded: не загрузился за 8с"));
}

TEST_F(AdManagerShowing, APrecacheInterstitialIsShownOnlyAfterTheWaitForABetterOne) {
    AdMediationScript::LoadOutcome precache;
    precache.precache = true;
    ads().setDefaultLoad(AdType::Interstitial, precache);
    started();
    ASSERT_TRUE(ads().isPrecache(AdType::Interstitial));
    EXPECT_FALSE(manager->IsInterstitialReady());

    manager->ShowInterstitial(notReady());
    EXPECT_TRUE(manager->isAdShowing());
    step(10, 0.1f);
    // Still waiting for a better-paying one: nothing shown yet.
    EXPECT_FALSE(said("[AdMediation] Show(Interstitial)"));
    step(11, 0.1f);
    EXPECT_TRUE(
        said("[AdMediation] Interstitial: за 2с нет ничего дороже — показываем "
             "precache"));
    EXPECT_TRUE(said("[AdMediation] Show(Interstitial)"));
    settle();
    EXPECT_TRUE(told.empty());
    EXPECT_FALSE(manager->isAdShowing());
}

TEST_F(AdManagerShowing, TheResumeCheckSettlesAShowWhoseReportsNeverCame) {
    started();
    AdMediationScript::ShowOutcome lost;
    lost.result = Result::NoReports;
    ads().queueShow(AdType::RewardedVideo, lost);
    manager->ShowRewardedVideo(reward(), notReady());
    settle();
    EXPECT_TRUE(manager->isAdShowing());
    engine.setPaused(true);
    step(5, 0.1f);
    EXPECT_TRUE(manager->isAdShowing());
    engine.setPaused(false);
    step(3, 0.1f);
    EXPECT_TRUE(told.empty());
    step(5, 0.1f);
    EXPECT_EQ(told, Strings{"notReady"});
    EXPECT_FALSE(manager->isAdShowing());
    EXPECT_TRUE(
        said("[AdMediation] Resume: колбек не пришёл за 0.5с — принудительный "
             "сброс _isAdShowing"));
    step(10, 0.1f);
    EXPECT_EQ(told, Strings{"notReady"});

    // A show whose reports arrive within the grace time is settled by them: a closed
    // interstitial tells the game nothing, and the check forces nothing.
    told.clear();
    manager->ShowInterstitial(notReady());
    ASSERT_TRUE(manager->isAdShowing());
    engine.setPaused(true);
    engine.setPaused(false);
    ads().drain();
    step(10, 0.1f);
    EXPECT_TRUE(told.empty());
    EXPECT_FALSE(manager->isAdShowing());
}

}  // namespace

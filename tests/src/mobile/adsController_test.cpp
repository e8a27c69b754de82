// The scene's ads facade and the privacy button: guarded shows that never reach the manager
// during a cooldown, the privacy lists raised only on a change, one facade per scene, and a
// privacy button that follows the consent state.
#include <string>
#include <vector>

#include "engine/platform/adMediationService.h"
#include "engine/platform/consentManager.h"
#include "engine/platform/network.h"
#include "src/mobile/ads/AdMediationManager.h"
#include "src/mobile/ads/GameAdsController.h"
#include "src/mobile/ads/PrivacyButtonController.h"
#include "src/mobile/rewards/MissionRewardMultiplier.h"
#include "src/mobile/rewards/ShopCurrencyStore.h"
#include "src/mobile/rewards/WatchAdForCoins.h"

#include <filesystem>

#include <unistd.h>

#include "engine/io/preferences.h"
#include "engine/ui/button.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::AdMediationService;
using engine::AdServiceThread;
using engine::ConsentManager;
using Status = ConsentManager::PrivacyOptionsRequirementStatus;

// Runs the ads facade, the privacy button and the coin offer on top of a real manager and a
// scripted service. startManager fixes the consent answer and brings the manager up; shows are
// then requested through the facade or a button, and settle carries their reports back to the
// callbacks. The told list records what the game heard, while the service's call list reveals
// whether a request got past the facade. Privacy status flows from the consent manager through the
// manager's event to the facade's lists and the button.
class AdsController : public testing_support::SceneFixture {
  protected:
    AdMediationManager* manager = nullptr;
    std::vector<std::string> told;

    void SetUp() override {
        engine::Network::setInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        ads().setDeliveryMode(AdServiceThread::Mode::Stepped);
    }
    void TearDown() override { engine::Network::resetOverride(); }
    AdMediationService& ads() { return AdMediationService::instance(); }

    void startManager(Status privacy) {
        // The answer must be in place before the holder is activated, since the manager asks for
        // consent as it starts.
        ads().consentManager()->setUpdateOutcome({true, std::nullopt, privacy, 0});
        engine::SceneObject& holder = object("Ads");
        holder.setActive(false);
        manager = &holder.addComponent<AdMediationManager>();
        manager->appKey = "test-key";
        holder.setActive(true);
        settle();
        // A failed ASSERT leaves only this helper, not the calling test, and it compiles only
        // because the helper returns void.
        ASSERT_TRUE(manager->IsInitialized);
    }
    void settle() {
        // Handling a report can trigger a new request whose own report needs another drain, so the
        // exchange is repeated three times. The final step outside the loop handles what the last
        // drain delivered.
        for (int i = 0; i < 3; ++i) {
            step(1);
            ads().drain();
        }
        step(1);
    }
    bool said(const std::string& part) const {
        for (const std::string& m : log.messages())
            if (m.find(part) != std::string::npos) return true;
        return false;
    }
};

}  // namespace

TEST_F(AdsController, ShowsAreGuardedAndACooldownNeverReachesTheManager) {
    auto& facade = objectWith<GameAdsController>("Ads Controller");
    facade.verboseTimerLog = true;
    // No manager yet: not ready at once, with the reason.
    facade.ShowInterstitialAd([this] { told.push_back("notReady"); });
    // Checked without running a frame: the refusal is told inside the call itself.
    EXPECT_EQ(told, std::vector<std::string>{"notReady"});
    EXPECT_TRUE(said("[Ads] Interstitial: AdMediationManager отсутствует на сцене"));

    startManager(Status::NotRequired);
    told.clear();
    facade.ShowInterstitialAd([this] { told.push_back("notReady"); });
    settle();
    EXPECT_TRUE(told.empty());  // shown and closed: no callback
    EXPECT_GT(facade.GetSecondsUntilNextInterstitial(), 59);
    EXPECT_FALSE(facade.IsInterstitialAvailable());
    // A little under 60 s is left after the few frames of settle; it is rounded up to 60 and
    // therefore shown as one full minute.
    EXPECT_EQ(facade.GetFormattedIntCooldown(), "1 мин");

    // An unchanged number of recorded service calls proves that the refused request below caused
    // no work in the service.
    const std::size_t calls = ads().calls().size();
    facade.ShowInterstitialAd([this] { told.push_back("notReady"); });
    EXPECT_EQ(told, std::vector<std::string>{"notReady"});
    EXPECT_EQ(ads().calls().size(), calls);
    EXPECT_TRUE(said("[Ads] Interstitial пропущен: осталось"));

    // A rewarded video is free meanwhile, and its default reward is announced.
    EXPECT_TRUE(facade.IsRewardedVideoAvailable());
    // Called without callbacks, which selects the facade's default reward instead of one supplied
    // by the game.
    facade.ShowRewardedVideoAd();
    settle();
    EXPECT_TRUE(said("[Ads] Награда по умолчанию выдана"));
}

TEST_F(AdsController, CooldownTexts) {
    // Seconds are rounded up before being split into minutes: 0.2 becomes 1 second, and 59.5
    // becomes 60 and so one minute. A zero seconds part is dropped, as with 120, and zero or
    // negative time reads as ready.
    const std::pair<float, const char*> cases[] = {
        {0, "Готово"},       {-3, "Готово"}, {0.2f, "1 сек"}, {59.5f, "1 мин"},
        {61, "1 мин 1 сек"}, {120, "2 мин"}, {59, "59 сек"},
    };
    for (auto [seconds, text] : cases)
        EXPECT_EQ(GameAdsController::FormatCooldown(seconds), text) << seconds;
}

TEST_F(AdsController, ThePrivacyListsFireOnChangesOnlyAndTheButtonFollowsThem) {
    startManager(Status::Required);
    engine::SceneObject& controller = object("Ads Controller");
    // Kept inactive until both listeners are attached, because the facade raises the matching list
    // when it starts and the counts would miss it.
    controller.setActive(false);
    auto& facade = controller.addComponent<GameAdsController>();
    int required = 0, notRequired = 0;
    facade.onPrivacyOptionsRequired.addListener([&] { ++required; });
    facade.onPrivacyOptionsNotRequired.addListener([&] { ++notRequired; });
    controller.setActive(true);
    engine::SceneObject& button = object("Privacy Button");
    // Starts hidden, so finding it active later proves that the privacy controller turned it on.
    // That controller sits on a separate object and stays active when the button is hidden.
    button.setActive(false);
    engine::SceneObject& holder = object("Privacy");
    holder.setActive(false);
    auto& privacy = holder.addComponent<PrivacyButtonController>();
    privacy.privacyButton = &button;
    holder.setActive(true);
    step(2);
    // Required before the button subscribed: shown at once.
    EXPECT_EQ(required, 1);
    EXPECT_TRUE(button.activeSelf());

    // The consent manager changes its answer; more status events with the same answer raise
    // the list no more.
    ads().consentManager()->setUpdateOutcome({true, std::nullopt, Status::NotRequired, 0});
    ConsentManager::UpdateRequest request;
    request.appKey = "test-key";
    // The request goes straight to the consent manager, bypassing the ad manager, which still has
    // to pick up the new status.
    ads().consentManager()->requestConsentInfoUpdate(request);
    settle();
    EXPECT_FALSE(manager->IsPrivacyOptionsRequired);
    manager->OnPrivacyOptionsStatusChanged.invoke();
    manager->OnPrivacyOptionsStatusChanged.invoke();
    EXPECT_EQ(notRequired, 1);
    EXPECT_EQ(required, 1);
    EXPECT_FALSE(button.activeSelf());

    // A second facade in the scene leaves.
    object("More Ads").addComponent<GameAdsController>();
    step(1);
    EXPECT_EQ(GameAdsController::Instance.get(), &facade);
    EXPECT_EQ(engine::SceneObject::find("More Ads"), nullptr);
}

// Coins for a watched video: paid once for a video watched to the end, never for one closed early
// or failed, and the button is usable only while a video is ready.
TEST_F(AdsController, CoinsArePaidOncePerWatchedVideoAndNeverOtherwise) {
    // The process id keeps test runs going on at the same time out of each other's preferences.
    const auto folder =
        std::filesystem::temp_directory_path() / ("adcoins_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The folder must be switched before deleteAll, or the wipe would hit whatever preferences
    // were in use before.
    engine::Preferences::setFolder(folder.string());
    engine::Preferences::deleteAll();
    using Result = engine::AdMediationScript::ShowOutcome::Result;
    startManager(Status::NotRequired);
    engine::SceneObject& offer = object("Coins For An Ad");
    offer.setActive(false);
    // Button and offer share one object and are both added while it is inactive, so the button is
    // already there when the offer starts.
    auto& button = offer.addComponent<engine::Button>();
    auto& coins = offer.addComponent<WatchAdForCoins>();
    offer.setActive(true);
    step(1);
    EXPECT_TRUE(button.interactable());

    struct Case {
        const char* name;
        Result result;
        bool finished;
        int paid;
    };
    // The last case repeats the first to show that an early close and a failed show leave nothing
    // behind that blocks or doubles a later payment.
    const Case cases[] = {{"watched", Result::Shown, true, 50},
                          {"closed early", Result::Shown, false, 0},
                          {"failed", Result::ShowFailed, false, 0},
                          {"watched again", Result::Shown, true, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The balance carries over between cases (50, 50, 50, then 100), so each case compares the
        // difference with its own payment.
        const int before = ShopCurrencyStore::balance("coins");
        engine::AdMediationScript::ShowOutcome outcome;
        outcome.result = c.result;
        outcome.finished = c.finished;
        // Queued before the click, because the click starts the show that uses this outcome.
        ads().queueShow(engine::AdType::RewardedVideo, outcome);
        button.onClick.invoke();
        EXPECT_FALSE(button.interactable());  // while the video shows
        settle();
        settle();
        EXPECT_EQ(ShopCurrencyStore::balance("coins") - before, c.paid);
        // The button becomes usable again only once another video is ready, so it is given 40 more
        // frames; the next case needs it enabled.
        step(40);
        EXPECT_TRUE(button.interactable());
    }
    (void)coins;
    engine::Preferences::setFolder("");
    std::filesystem::remove_all(folder);
}

TEST(MissionRewardMultiplierMoney, TheFirstNumberOfTheRewardTextIsTheExtraMoney) {
    // Only the first run of digits counts. Text without digits yields the fallback of 100, but a
    // number too large for an int, such as 99999999999, yields 0 and not the fallback.
    const std::pair<const char*, int> cases[] = {
        {"Reward: 250 credits and a map", 250},
        {"", 100},
        {"a map", 100},
        {"99999999999 credits", 0},
        {"7", 7},
    };
    for (auto [text, money] : cases)
        EXPECT_EQ(MissionRewardMultiplier::extraMoneyOf(text, 100), money) << text;
}

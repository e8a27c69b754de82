// The ad service stand-in: reports on its own thread in the scripted order, fill and no-fill,
// failures, offline, consent, and the app key kept out of every record.
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "engine/platform/adMediationService.h"
#include "engine/platform/network.h"
#include "tests/support/sceneFixture.h"

// Outcomes are written with designated initializers naming only what a case changes.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using namespace engine;
using Script = AdMediationScript;

namespace {

// What the game's handlers do: note the report (and the thread) under a lock.
class Reports {
  public:
    // Handlers run on the service's thread while the test body reads from its own, so both lists
    // change under one lock and a line is never stored without its thread id.
    void note(std::string line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(std::move(line));
        threads_.push_back(std::this_thread::get_id());
    }
    // Hands over the lines gathered since the previous call, which lets a test check one phase at
    // a time. The clear is needed because a moved-from vector has no guaranteed content. The
    // thread ids are deliberately left in place.
    std::vector<std::string> take() {
        std::lock_guard lock(mutex_);
        auto out = std::move(lines_);
        lines_.clear();
        return out;
    }
    // Returns a copy, so the caller can loop over it without holding the lock. As take() leaves
    // the ids alone, this covers every report since the fixture was built.
    std::vector<std::thread::id> threads() {
        std::lock_guard lock(mutex_);
        return threads_;
    }

  private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<std::thread::id> threads_;
};

// Turns each service event into one short text line, so a test can compare both the content and
// the order of reports with a plain list of strings.
class AdMediationServiceTest : public testing_support::SceneFixture {
  protected:
    // The handlers are added before any test calls initialize, so even the first report is noted.
    // In stepped mode the service's clock moves only through advance() or drain(), which makes the
    // delays exact.
    void SetUp() override {
        Network::setInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        ads().setDeliveryMode(AdServiceThread::Mode::Stepped);
        // This lambda is a local of SetUp but is used by handlers that run long after it returns.
        // Those handlers therefore capture it by copy with [=, this]; a reference would dangle.
        auto b = [](bool v) { return v ? std::string("true") : std::string("false"); };
        ads().onInitialized.add([this](const std::optional<std::vector<std::string>>& errors) {
            std::string line = "initialized";
            // The optional holds errors only when there were some: a clean start gives just
            // "initialized", and each error would follow after a space.
            if (errors)
                for (const auto& e : *errors) line += " " + e;
            reports.note(line);
        });
        ads().onInterstitialLoaded.add([=, this](bool p) { reports.note("int loaded " + b(p)); });
        ads().onInterstitialFailedToLoad.add([this] { reports.note("int failed to load"); });
        ads().onInterstitialShown.add([this] { reports.note("int shown"); });
        ads().onInterstitialShowFailed.add([this] { reports.note("int show failed"); });
        ads().onInterstitialClicked.add([this] { reports.note("int clicked"); });
        ads().onInterstitialClosed.add([this] { reports.note("int closed"); });
        ads().onInterstitialExpired.add([this] { reports.note("int expired"); });
        ads().onRewardedVideoLoaded.add([=, this](bool p) { reports.note("rew loaded " + b(p)); });
        ads().onRewardedVideoFailedToLoad.add([this] { reports.note("rew failed to load"); });
        ads().onRewardedVideoShown.add([this] { reports.note("rew shown"); });
        ads().onRewardedVideoShowFailed.add([this] { reports.note("rew show failed"); });
        ads().onRewardedVideoExpired.add([this] { reports.note("rew expired"); });
        ads().onRewardedVideoClicked.add([this] { reports.note("rew clicked"); });
        ads().onRewardedVideoClosed.add([=, this](bool f) { reports.note("rew closed " + b(f)); });
        // The amount is cut to an int because std::to_string on a double prints six decimals: 5
        // gives "5" here, not "5.000000".
        ads().onRewardedVideoFinished.add([this](double amount, const std::string& currency) {
            reports.note("rew finished " + std::to_string(static_cast<int>(amount)) + " " +
                         currency);
        });
        ads().onBannerLoaded.add([this] { reports.note("banner loaded"); });
        ads().onBannerShown.add([this] { reports.note("banner shown"); });
        ads().onBannerFailedToLoad.add([this] { reports.note("banner failed to load"); });
        // The revenue keeps its six decimals, so an amount of 0.001 reads "0.001000" in the
        // expected lists.
        ads().onAdRevenueReceived.add([this](const AdRevenueInfo& r) {
            reports.note("revenue " + r.adType + " " + r.placement + " " +
                         std::to_string(r.revenue) + " " + r.currency);
        });
    }
    // The reachability override is static and would otherwise carry over into the next test.
    void TearDown() override { Network::resetOverride(); }

    AdMediationService& ads() { return AdMediationService::instance(); }
    // Auto cache is switched on before initialize so that the first loads follow the start by
    // themselves. The drain then delivers the initialized report and those loads, so outcomes a
    // test wants for them must be scripted before calling this.
    void start(int types = AdType::Interstitial | AdType::RewardedVideo) {
        ads().setAutoCache(types, true);
        ads().initialize("test-app-key-0123456789", types);
        ads().drain();
    }

    Reports reports;
};

// The rewarded video takes 100 ms and the interstitial 300 ms, so reports come in order of delay
// and not in the order the types were set up.
TEST_F(AdMediationServiceTest, ReportsArriveOnTheServiceThreadInScriptedOrder) {
    // The test measures elapsed time from this reading, so it does not depend on where the
    // service's clock starts.
    const std::int64_t t0 = ads().serviceThread().nowMs();
    ads().setDefaultLoad(AdType::Interstitial, {true, 300, false, 4.5});
    ads().setDefaultLoad(AdType::RewardedVideo, {true, 100, false, 12.0});
    ads().setAutoCache(AdType::Interstitial | AdType::RewardedVideo, true);
    ads().initialize("test-app-key-0123456789", AdType::Interstitial | AdType::RewardedVideo);
    EXPECT_TRUE(reports.take().empty());  // nothing until the service's clock moves
    EXPECT_FALSE(ads().isInitialized(AdType::Interstitial));

    // Advancing by zero still delivers what is already due. Initialization has no delay, but the
    // service is not initialized until this delivery happens.
    ads().advance(0);
    EXPECT_EQ(reports.take(), std::vector<std::string>{"initialized"});
    EXPECT_TRUE(ads().isInitialized(AdType::Interstitial));
    // At 150 ms the load due at 100 has arrived and the one due at 300 has not.
    ads().advance(150);
    EXPECT_EQ(reports.take(), std::vector<std::string>{"rew loaded false"});
    ads().drain();
    EXPECT_EQ(reports.take(), std::vector<std::string>{"int loaded false"});
    // Drain moves the clock just to the last due report: 150 ms were already spent, so it adds 150
    // and stops at 300.
    EXPECT_EQ(ads().serviceThread().nowMs() - t0, 300);

    EXPECT_TRUE(ads().isLoaded(AdType::Interstitial));
    EXPECT_TRUE(ads().canShow(AdType::Interstitial, "default"));
    EXPECT_DOUBLE_EQ(ads().predictedEcpm(AdType::RewardedVideo), 12.0);
    for (std::thread::id id : reports.threads()) {
        EXPECT_NE(id, std::this_thread::get_id());
        EXPECT_EQ(id, ads().serviceThread().id());
    }
}

// Queued show outcomes are used up in order, one for each successful show: the first reports
// finished before closed, the second the other way round.
TEST_F(AdMediationServiceTest, RewardedVideoShowsFinishAndCloseInEitherOrder) {
    start();
    reports.take();
    ads().queueShow(AdType::RewardedVideo,
                    {.clicked = true, .rewardAmount = 5, .rewardCurrency = "coins"});
    // Just two fields are changed here, so the reward keeps its defaults, seen below as "1
    // reward".
    Script::ShowOutcome late;
    late.finishedAfterClosed = true;
    late.reportRevenue = false;
    ads().queueShow(AdType::RewardedVideo, late);
    // Set after the first ad has loaded, so it governs the automatic reloads that follow each
    // show. Without those reloads the second show would have no ad.
    ads().setDefaultLoad(AdType::RewardedVideo, {true, 0, false, 2.0});

    ASSERT_TRUE(ads().show(AdShowStyle::RewardedVideo, "default"));
    // Checked before the drain: the ad is spent by the call itself, not by the later shown report.
    EXPECT_FALSE(ads().isLoaded(AdType::RewardedVideo));  // used up by the show
    ads().drain();
    EXPECT_EQ(reports.take(), (std::vector<std::string>{"rew shown",
                                                        "revenue RewardedVideo default "
                                                        "0.001000 USD",
                                                        "rew clicked", "rew finished 5 coins",
                                                        "rew closed true", "rew loaded false"}));
    ASSERT_TRUE(ads().show(AdShowStyle::RewardedVideo));
    ads().drain();
    // No revenue line appears because reportRevenue is off. The closed report already carries true
    // although the finished report comes after it.
    EXPECT_EQ(reports.take(),
              (std::vector<std::string>{"rew shown", "rew closed true", "rew finished 1 reward",
                                        "rew loaded false"}));
}

// Walks through the ways a load or show can go wrong, telling apart what the call returns at once
// from what is reported later.
TEST_F(AdMediationServiceTest, NoFillFailuresAndExpiry) {
    ads().setDefaultLoad(AdType::Interstitial, {.fill = false});
    // A queued outcome serves one load and then the default applies again. The first rewarded
    // video expires after 1000 ms, and its replacement, loaded by auto cache, stays.
    ads().queueLoad(AdType::RewardedVideo, {.expireAfterMs = 1000});
    start();
    EXPECT_EQ(reports.take(),
              (std::vector<std::string>{"initialized", "int failed to load", "rew loaded false",
                                        "rew expired", "rew loaded false"}));
    EXPECT_FALSE(ads().show(AdShowStyle::Interstitial));  // nothing loaded: no reports
    EXPECT_FALSE(ads().canShow(AdType::Interstitial));

    // CallFails is an immediate failure: show() returns false, fills the error text and sends no
    // reports. The expected list further down confirms it, as it holds lines from the next show
    // alone.
    ads().queueShow(AdType::RewardedVideo, {.result = Script::ShowOutcome::Result::CallFails,
                                            .callError = "activity is gone"});
    std::string error;
    EXPECT_FALSE(ads().show(AdShowStyle::RewardedVideo, "default", &error));
    EXPECT_EQ(error, "activity is gone");
    EXPECT_TRUE(ads().isLoaded(AdType::RewardedVideo));  // a failed call keeps the ad

    // ShowFailed differs from a failed call: show() returns true, the failure arrives as a report,
    // and the ad is spent, so a new load follows.
    ads().queueShow(AdType::RewardedVideo, {.result = Script::ShowOutcome::Result::ShowFailed});
    EXPECT_TRUE(ads().show(AdShowStyle::RewardedVideo));
    ads().drain();
    EXPECT_EQ(reports.take(), (std::vector<std::string>{"rew show failed", "rew loaded false"}));

    // A capped placement leaves the ad loaded but not showable, so isLoaded() alone does not tell
    // whether show() can work.
    ads().setPlacementCapped(AdType::RewardedVideo, true);
    EXPECT_TRUE(ads().isLoaded(AdType::RewardedVideo));
    EXPECT_FALSE(ads().canShow(AdType::RewardedVideo));
}

// The precache ad is loaded, as isPrecache() shows, yet start() yields just "initialized" because
// reporting of precache loads is off by default.
TEST_F(AdMediationServiceTest, APrecacheInterstitialIsReportedOnlyWhenAskedAndCanBeReplaced) {
    ads().queueLoad(AdType::Interstitial, {.precache = true, .ecpm = 0.5});
    start(static_cast<int>(AdType::Interstitial));
    EXPECT_EQ(reports.take(), std::vector<std::string>{"initialized"});
    EXPECT_TRUE(ads().isPrecache(AdType::Interstitial));
    // Turning this on does not report the precache ad that is already there. The single line that
    // follows carries false, so it belongs to the full ad.
    ads().setTriggerOnLoadedOnPrecache(static_cast<int>(AdType::Interstitial), true);
    // The replacement arrives after 500 ms and takes over the slot, raising the predicted value
    // from 0.5 to 8.0.
    ads().scheduleLoad(AdType::Interstitial, {.delayMs = 500, .ecpm = 8.0});
    ads().drain();
    EXPECT_EQ(reports.take(), std::vector<std::string>{"int loaded false"});
    EXPECT_FALSE(ads().isPrecache(AdType::Interstitial));
    EXPECT_DOUBLE_EQ(ads().predictedEcpm(AdType::Interstitial), 8.0);
}

// An offline start is parked rather than failed, while a load attempted offline does fail. Drain
// returns even though the parked start is still waiting.
TEST_F(AdMediationServiceTest, OfflineTheStartWaitsAndLoadsFail) {
    Network::setInternetReachability(NetworkReachability::NotReachable);
    start();
    EXPECT_TRUE(reports.take().empty());
    EXPECT_FALSE(ads().isInitialized(AdType::RewardedVideo));
    EXPECT_EQ(ads().serviceThread().parkedCount(), 1u);

    // Changing the reachability is enough to release the parked start at the next drain;
    // initialize is not called a second time.
    Network::setInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    ads().drain();
    EXPECT_EQ(reports.take(),
              (std::vector<std::string>{"initialized", "int loaded false", "rew loaded false"}));

    // The show is accepted while online and its reports still arrive after the network goes away.
    // Only the reload that follows it, delayed by 50 ms, finds no network and fails.
    ads().show(AdShowStyle::Interstitial);
    ads().setDefaultLoad(AdType::Interstitial, {.delayMs = 50});
    Network::setInternetReachability(NetworkReachability::NotReachable);
    ads().drain();
    EXPECT_EQ(reports.take(), (std::vector<std::string>{"int shown",
                                                        "revenue Interstitial default "
                                                        "0.001000 USD",
                                                        "int closed", "int failed to load"}));
}

TEST_F(AdMediationServiceTest, BannersShowAndHide) {
    start(AdType::Interstitial | AdType::Banner);
    // Drops the reports of the start, so the lists below hold banner lines alone.
    reports.take();
    // Showing a banner needs no earlier load: the show triggers the load, and the banner appears
    // once that has succeeded.
    EXPECT_TRUE(ads().show(AdShowStyle::BannerTop));
    ads().drain();
    EXPECT_EQ(reports.take(), (std::vector<std::string>{"banner loaded", "banner shown"}));
    EXPECT_EQ(ads().bannerPosition(), AdShowStyle::BannerTop);
    // Hiding takes effect at once, without a drain. The next show asks for a fresh load, which is
    // why the queued no-fill outcome reaches it.
    ads().hide(AdType::Banner);
    EXPECT_FALSE(ads().isBannerShowing());
    ads().queueLoad(AdType::Banner, {.fill = false});
    ads().show(AdShowStyle::BannerBottom);
    ads().drain();
    EXPECT_EQ(reports.take(), std::vector<std::string>{"banner failed to load"});
    EXPECT_FALSE(ads().isBannerShowing());
}

TEST_F(AdMediationServiceTest, TheAppKeyIsNeverRecordedAndAnEmptyKeyIsRefused) {
    // An empty key stops the start before any report; the sole trace is one log message and an
    // entry in the call record.
    ads().initialize("", AdType::Interstitial | AdType::RewardedVideo);
    ads().drain();
    EXPECT_TRUE(reports.take().empty());
    EXPECT_EQ(log.messages(), std::vector<std::string>{
                                  "AdMediationService: initialize refused: no app key is set"});

    start();
    // The consent request carries the same key by another route, so the consent manager's own
    // record has to be searched too.
    ads().consentManager()->requestConsentInfoUpdate(
        {"test-app-key-0123456789", false, AdMediationService::sdkName, ads().nativeSdkVersion()});
    ads().drain();
    std::vector<std::string> all = ads().calls();
    for (const auto& c : ads().consentManager()->calls()) all.push_back(c);
    for (const auto& entry : log.messages()) all.push_back(entry);
    // Searching for the leading part of the key also catches a shortened copy. The streamed line
    // is printed only when the check fails.
    for (const auto& line : all) EXPECT_EQ(line.find("test-app-key"), std::string::npos) << line;
    EXPECT_EQ(ads().calls()[0], "initialize(appKey=<empty>, types=Interstitial|RewardedVideo)");
    // Entry 0 is the refused call and entry 2 the one made by start(), which calls setAutoCache
    // before initialize.
    EXPECT_EQ(ads().calls()[2], "initialize(appKey=<hidden>, types=Interstitial|RewardedVideo)");

    AdMediationService::setConfiguredAppKey("from-settings");
    EXPECT_EQ(AdMediationService::configuredAppKey(), "from-settings");
    // The configured key is static, so it is emptied again for the tests that follow.
    AdMediationService::setConfiguredAppKey("");
}

// Reports pile up across all the steps and are compared once near the end, which also proves the
// order between ad and consent events.
TEST_F(AdMediationServiceTest, ConsentFlow) {
    ConsentManager* consent = ads().consentManager();
    ASSERT_NE(consent, nullptr);
    consent->onConsentInfoUpdateSucceeded.add([this] { reports.note("consent updated"); });
    consent->onConsentInfoUpdateFailed.add([this](const std::optional<ConsentManager::Error>& e) {
        reports.note("consent failed " + (e ? std::to_string(e->code) + " " + e->message : "-"));
    });
    consent->onConsentFormDismissed.add([this](const std::optional<ConsentManager::Error>& e) {
        reports.note("form dismissed " + (e ? std::to_string(e->code) : std::string("-")));
    });
    const ConsentManager::UpdateRequest request{"key", false, AdMediationService::sdkName, "1.0.0"};

    // Before consent, ads load non-personalised.
    start(static_cast<int>(AdType::Interstitial));
    EXPECT_FALSE(ads().lastLoadPersonalised(AdType::Interstitial));

    // The scripted outcome stays in force until replaced, so it would also apply to the second
    // request if the network were there.
    consent->setUpdateOutcome(
        {.succeeds = false, .error = ConsentManager::Error{7, "form unavailable"}});
    consent->requestConsentInfoUpdate(request);
    ads().drain();
    Network::setInternetReachability(NetworkReachability::NotReachable);  // read at delivery
    // Being offline wins over the scripted outcome: the report has code 2, not the scripted 7.
    consent->requestConsentInfoUpdate(request);
    ads().drain();
    Network::setInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    consent->setUpdateOutcome(
        {.succeeds = true,
         .error = {},
         .status = ConsentManager::PrivacyOptionsRequirementStatus::Required});
    // Scripting the Required status changes nothing by itself; the manager learns it when an
    // update is delivered.
    EXPECT_FALSE(consent->showPrivacyOptionsForm());  // not known to be required yet
    consent->requestConsentInfoUpdate(request);
    ads().drain();
    EXPECT_EQ(consent->privacyOptionsRequirementStatus(),
              ConsentManager::PrivacyOptionsRequirementStatus::Required);
    consent->setFormOutcome({.error = ConsentManager::Error{3, "dismissed early"}, .delayMs = 200});
    EXPECT_TRUE(consent->showPrivacyOptionsForm());
    EXPECT_TRUE(consent->formShowing());
    // The form closes after 200 ms: it is still up at 199, and one more millisecond dismisses it.
    ads().advance(199);
    EXPECT_TRUE(consent->formShowing());
    ads().advance(1);
    EXPECT_EQ(reports.take(),
              (std::vector<std::string>{
                  "initialized", "int loaded false", "consent failed 7 form unavailable",
                  "consent failed 2 network unreachable", "consent updated", "form dismissed 3"}));

    // The ad in hand was loaded before consent. Showing it makes auto cache load another, and that
    // load is the first to be personalised.
    ads().show(AdShowStyle::Interstitial);
    ads().drain();
    EXPECT_TRUE(ads().lastLoadPersonalised(AdType::Interstitial));

    // The manager can be absent, so callers have to check the pointer for null.
    ads().setConsentManagerPresent(false);
    EXPECT_EQ(ads().consentManager(), nullptr);
}

// The handler is removed after initialize but before delivery, so a report already on its way must
// not reach it. A second removal with the same id returns false.
TEST_F(AdMediationServiceTest, ARemovedHandlerIsNeverCalledAgain) {
    int calls = 0;
    const int id = ads().onInitialized.add([&](const auto&) { ++calls; });
    ads().initialize("k", static_cast<int>(AdType::Interstitial));
    EXPECT_TRUE(ads().onInitialized.remove(id));
    ads().drain();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(ads().onInitialized.remove(id));
}

TEST_F(AdMediationServiceTest, RealTimeModeDeliversAfterRealDelays) {
    // Replaces the stepped mode chosen in SetUp, and has to come before start() so that the start
    // and the load run on real time.
    ads().setDeliveryMode(AdServiceThread::Mode::RealTime);
    ads().setDefaultLoad(AdType::Interstitial, {.delayMs = 20});
    start(static_cast<int>(AdType::Interstitial));  // drain waits for the real delays
    EXPECT_EQ(reports.take(), (std::vector<std::string>{"initialized", "int loaded false"}));
}

}  // namespace

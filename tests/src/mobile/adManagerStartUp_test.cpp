// The ad manager's start-up against the in-process ad service: consent is asked first, the
// service starts, failed starts are verified and retried with growing delays, and every report
// of the service's thread is handled on the frame loop.
#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/adMediationService.h"
#include "engine/platform/network.h"
#include "src/mobile/ads/AdMediationManager.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::AdMediationService;
using engine::AdServiceThread;
using engine::ConsentManager;

// Drives the manager one frame at a time against a scripted service and checks how far start-up
// has come after each move. A test sets the consent or init outcome, creates the manager, then
// alternates step, which runs frames, with drain, which lets the service deliver. Delivered
// reports wait inside the manager and change its state in a following step, so a drain alone is
// not enough before checking the manager. The log and the service's recorded calls serve as
// evidence for order, retries and what was sent.
class AdManagerStartUp : public testing_support::SceneFixture {
  protected:
    // Distinctive enough that noKeyAnywhere can look for it as a plain substring without matching
    // ordinary log text.
    static constexpr const char* kKey = "app-key-4711-secret";
    AdMediationManager* manager = nullptr;

    void SetUp() override {
        // The override is global, so it is set before a manager exists and reset in TearDown;
        // otherwise the offline test would leave later tests without a network.
        engine::Network::setInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // In stepped mode the reports wait for drain, which makes the moments before and after
        // delivery observable.
        ads().setDeliveryMode(AdServiceThread::Mode::Stepped);
    }
    void TearDown() override { engine::Network::resetOverride(); }
    AdMediationService& ads() { return AdMediationService::instance(); }

    AdMediationManager& create(std::string key = kKey) {
        engine::SceneObject& holder = object("Ads");
        // The object stays inactive until the key and the log flag are set, so the component does
        // not start with its default values.
        holder.setActive(false);
        manager = &holder.addComponent<AdMediationManager>();
        manager->appKey = key;
        manager->enableVerboseLogging = true;
        holder.setActive(true);
        return *manager;
    }
    // The manager's own lines, without its tag.
    std::vector<std::string> lines() const {
        // Searching backwards from position 0 can match only at the start, so a line that merely
        // mentions the tag further in is left out.
        std::vector<std::string> out;
        const std::string tag = AdMediationManager::kTag;
        for (const std::string& m : log.messages())
            if (m.rfind(tag, 0) == 0) out.push_back(m.substr(tag.size()));
        return out;
    }
    // Covers only what has been recorded so far, so it belongs at the end of a test. The offending
    // line is printed on failure.
    void noKeyAnywhere() {
        for (const std::string& m : log.messages()) EXPECT_EQ(m.find(kKey), std::string::npos) << m;
        for (const std::string& c : ads().calls()) EXPECT_EQ(c.find(kKey), std::string::npos) << c;
    }
};

TEST_F(AdManagerStartUp, WithConsentGivenConsentComesFirstAndAdsBecomePersonalised) {
    ConsentManager* consent = ads().consentManager();
    ASSERT_NE(consent, nullptr);
    // Scripted before the first frame, because that frame sends the consent request.
    consent->setUpdateOutcome(
        {true, std::nullopt, ConsentManager::PrivacyOptionsRequirementStatus::Required, 0});
    create();
    int statusChanges = 0;
    manager->OnPrivacyOptionsStatusChanged.addListener([&] { ++statusChanges; });
    step(1);
    EXPECT_FALSE(consent->calls().empty());
    // The whole list is compared, so the order counts: the consent request is logged before
    // Initialize, and any extra tagged line in the first frame fails the test.
    EXPECT_EQ(lines(), (std::vector<std::string>{"Verbose Logging ON — выключи перед релизом!",
                                                 "[CMP] RequestConsentInfoUpdate() called",
                                                 "Initialize called (banner=False)"}));
    EXPECT_FALSE(manager->IsInitialized);

    ads().drain();
    // Delivered on the service thread, nothing has been handled yet.
    EXPECT_FALSE(manager->IsInitialized);
    EXPECT_GT(manager->pendingReportCount(), 0u);
    // A single frame works through the queued consent and start reports together, which is why
    // both flags are true right after it.
    step(1);
    EXPECT_TRUE(manager->IsInitialized);
    EXPECT_TRUE(manager->IsPrivacyOptionsRequired);
    EXPECT_EQ(statusChanges, 1);
    const auto l = lines();
    EXPECT_NE(std::find(l.begin(), l.end(), "SDK инициализирован успешно"), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), "[CMP] OnConsentInfoUpdateSucceeded"), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), "[CMP] IsPrivacyOptionsRequired = True"), l.end());
    // Ads asked for after consent are personalised.
    manager->PrecacheAds();
    ads().drain();
    step(1);
    EXPECT_TRUE(ads().lastLoadPersonalised(engine::AdType::Interstitial));
    noKeyAnywhere();
}

TEST_F(AdManagerStartUp, RefusedOrFailingConsentKeepsAdsNonPersonalisedButStartsThem) {
    ConsentManager* consent = ads().consentManager();
    ASSERT_NE(consent, nullptr);
    // The error code 3 comes back in the expected log line; the failure is reported, but start-up
    // still goes on.
    consent->setUpdateOutcome({false, ConsentManager::Error{3, "refused"},
                               ConsentManager::PrivacyOptionsRequirementStatus::Unknown, 0});
    create();
    step(1);
    ads().drain();
    step(1);
    EXPECT_TRUE(manager->IsInitialized);
    EXPECT_FALSE(manager->IsPrivacyOptionsRequired);
    EXPECT_TRUE(log.contains(std::string(AdMediationManager::kTag) +
                             "[CMP] RequestConsentInfoUpdate failed: 3"));
    // A further drain gives loads requested in the last frame a chance to reach the service before
    // the flag is read.
    ads().drain();
    EXPECT_FALSE(ads().lastLoadPersonalised(engine::AdType::Interstitial));
    noKeyAnywhere();
}

TEST_F(AdManagerStartUp, APlaceholderKeyStartsNothing) {
    create(AdMediationManager::kPlaceholderKey);
    step(2);
    EXPECT_TRUE(log.contains(std::string(AdMediationManager::kTag) +
                             "appKey не задан! Укажи его в инспекторе."));
    // Consent calls may be in this list; the test only requires that no recorded call mentions
    // initialize.
    const auto calls = ads().calls();
    EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const std::string& c) {
        return c.find("initialize") != std::string::npos;
    }));
    EXPECT_FALSE(manager->IsInitialized);
}

TEST_F(AdManagerStartUp, AnUnconfirmedStartIsRetriedWithGrowingDelays) {
    ads().setInitOutcome({false, std::nullopt, 0});
    create();
    step(1);
    // 30 s of verification, then the retries wait 15, 30, 60 and 60 s of real time.
    std::vector<std::string> retries;
    // 290 passes of ten 0.1 s frames make 290 s. With 30 s of verification before each retry, the
    // announcements fall at about 30, 75 (30+15+30), 135 (75+30+30) and 225 s (135+60+30), so the
    // fourth is well inside the loop. Draining every second keeps undelivered reports from being
    // the reason a start stays unconfirmed.
    for (int second = 0; second < 30 + 15 + 30 + 30 + 60 + 30 + 60 + 35; ++second) {
        step(10, 0.1f);
        ads().drain();
    }
    for (const std::string& l : lines())
        if (l.rfind("Init retry", 0) == 0) retries.push_back(l);
    // Must stop the test when it fails, since the checks below index the first four entries. The
    // third and fourth delays are equal because the growth is capped at 60 s.
    ASSERT_GE(retries.size(), 4u);
    EXPECT_EQ(retries[0], "Init retry #1 через 15с");
    EXPECT_EQ(retries[1], "Init retry #2 через 30с");
    EXPECT_EQ(retries[2], "Init retry #3 через 60с");
    EXPECT_EQ(retries[3], "Init retry #4 через 60с");
    EXPECT_TRUE(log.contains(std::string(AdMediationManager::kTag) +
                             "Init не завершился за 30с — повторная попытка"));
    EXPECT_FALSE(manager->IsInitialized);

    // The service starting at last is found by the verification; the count goes back to 0.
    ads().markAlreadyInitialized(engine::AdType::Interstitial | engine::AdType::RewardedVideo);
    // There is no drain here, so the manager has to discover the state by asking the service. The
    // loop ended about 5 s into the verification after the fourth retry (225+60=285 s), and 1.5 s
    // more must be enough.
    step(15, 0.1f);
    EXPECT_TRUE(manager->IsInitialized);
    EXPECT_EQ(manager->retryCount(), 0);
}

TEST_F(AdManagerStartUp, OfflineAtCreationWaitsForTheNetwork) {
    // Replaces the reachability from SetUp before the manager is created, so it is offline from
    // its very beginning.
    engine::Network::setInternetReachability(engine::NetworkReachability::NotReachable);
    create();
    EXPECT_TRUE(manager->IsOffline);
    step(1);
    EXPECT_FALSE(manager->isInitializing());
    engine::Network::setInternetReachability(
        engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Nothing tells the manager that the network is back; it has 6 s of frames to notice by itself
    // and begin the start.
    step(60, 0.1f);
    EXPECT_FALSE(manager->IsOffline);
    ads().drain();
    step(1);
    EXPECT_TRUE(manager->IsInitialized);
    EXPECT_TRUE(log.contains(std::string(AdMediationManager::kTag) + "Network restored"));
}

TEST_F(AdManagerStartUp, ReportsAreHandledOnlyOnTheMainThreadAndASecondManagerLeaves) {
    create();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> seen;
    manager->OnPrivacyOptionsStatusChanged.addListener(
        [&] { seen.push_back(std::this_thread::get_id()); });
    // Still in time although the manager exists, because the request goes out in the first step
    // below.
    ads().consentManager()->setUpdateOutcome(
        {true, std::nullopt, ConsentManager::PrivacyOptionsRequirementStatus::Required, 0});
    step(1);
    ads().drain();
    // The reports arrived on the service's thread between frames; they wait for the frame loop.
    EXPECT_FALSE(manager->IsInitialized);
    EXPECT_GT(manager->pendingReportCount(), 0u);
    step(1);
    EXPECT_TRUE(manager->IsInitialized);
    // Guards the access to seen[0] and also proves that the status change was announced exactly
    // once.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], mainThread);

    AdMediationManager* first = manager;
    engine::SceneObject& second = object("More Ads");
    second.addComponent<AdMediationManager>();
    // The duplicate needs a frame to go. Its whole scene object disappears, not just the
    // component, and Instance still points to the first manager.
    step(1);
    EXPECT_EQ(AdMediationManager::Instance.get(), first);
    EXPECT_EQ(engine::SceneObject::find("More Ads"), nullptr);
}

}  // namespace

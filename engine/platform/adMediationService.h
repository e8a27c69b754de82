// The ad mediation service stand-in: initialisation with an app key, interstitial, rewarded video
// and banner placements (load, availability, show, hide), predicted eCPM, revenue reports, and
// its consent manager. No network is used; outcomes are scripted (adMediationScript.h).
//
// Reports arrive on the service's own thread, as the real service's do: handlers should only
// record what happened for the main thread (see serviceEvent.h). Calls may be made from any
// thread. Tests put the thread in Stepped mode and deliver reports with `advance`/`drain`.
//
// The app key is a credential: it is a setting (`configuredAppKey`: set by code or by the
// ENGINE_AD_APP_KEY environment variable, empty by default), it is never stored by the service,
// and the call record shows only "<hidden>" or "<empty>".
//
// One service per engine: `instance()` is the running engine's.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engineSystem.h"
#include "engine/platform/adMediationScript.h"
#include "engine/platform/adMediationTypes.h"
#include "engine/platform/adServiceThread.h"
#include "engine/platform/consentManager.h"
#include "engine/platform/serviceEvent.h"

namespace engine {

class AdMediationService : public EngineSystem {
  public:
    AdMediationService();
    ~AdMediationService() override;

    static AdMediationService& instance();

    static std::string configuredAppKey();
    static void setConfiguredAppKey(std::string key);

    // ---- configuration calls ----
    void setTestMode(bool on);
    void setLogLevel(AdLogLevel level);
    void setAutoCache(int adTypes, bool on);
    bool isAutoCacheEnabled(AdType type) const;
    void muteVideosIfCallsMuted(bool on);
    // Whether a loaded precache interstitial is reported (it is not by default).
    void setTriggerOnLoadedOnPrecache(int adTypes, bool on);
    std::string pluginVersion() const;
    std::string nativeSdkVersion() const;
    static constexpr const char* sdkName = "AdMediationService";

    // ---- start-up ----
    // Starts the service for the given types. The result comes as the onInitialized report. An
    // empty key is refused (warning on the calling thread's log when that is the main thread, no
    // report). Offline, the start waits for the network.
    void initialize(const std::string& appKey, int adTypes);
    bool isInitialized(AdType type) const;

    // ---- placements ----
    void cache(int adTypes);
    bool isLoaded(AdType type) const;
    bool isPrecache(AdType type) const;
    bool canShow(AdType type, const std::string& placement = "default") const;
    double predictedEcpm(AdType type) const;
    // Shows an ad; false when nothing can be shown (not started, not loaded) or when the call
    // fails, with the reason in `error` when given.
    bool show(AdShowStyle style, const std::string& placement = "default",
              std::string* error = nullptr);
    void hide(AdType type);
    void destroy(AdType type);
    bool isBannerShowing() const;
    std::optional<AdShowStyle> bannerPosition() const;
    bool showMediationDebugger();

    // The consent manager; null when the script says the app has none.
    ConsentManager* consentManager();

    // ---- reports (on the service thread) ----
    ServiceEvent<std::optional<std::vector<std::string>>> onInitialized;
    ServiceEvent<bool> onInterstitialLoaded;
    ServiceEvent<> onInterstitialFailedToLoad;
    ServiceEvent<> onInterstitialShown;
    ServiceEvent<> onInterstitialShowFailed;
    ServiceEvent<> onInterstitialClicked;
    ServiceEvent<> onInterstitialClosed;
    ServiceEvent<> onInterstitialExpired;
    ServiceEvent<bool> onRewardedVideoLoaded;
    ServiceEvent<> onRewardedVideoFailedToLoad;
    ServiceEvent<> onRewardedVideoShown;
    ServiceEvent<> onRewardedVideoShowFailed;
    ServiceEvent<> onRewardedVideoClicked;
    ServiceEvent<bool> onRewardedVideoClosed;                   // finished
    ServiceEvent<double, std::string> onRewardedVideoFinished;  // amount, currency
    ServiceEvent<> onRewardedVideoExpired;
    ServiceEvent<> onBannerLoaded;
    ServiceEvent<> onBannerFailedToLoad;
    ServiceEvent<> onBannerShown;
    ServiceEvent<> onBannerClicked;
    ServiceEvent<AdRevenueInfo> onAdRevenueReceived;

    // ---- script and inspection (tests, demo configuration) ----
    void setInitOutcome(AdMediationScript::InitOutcome outcome);
    // The service was started before (by an earlier session): isInitialized is true at once.
    void markAlreadyInitialized(int adTypes);
    void setDefaultLoad(AdType type, AdMediationScript::LoadOutcome outcome);
    void queueLoad(AdType type, AdMediationScript::LoadOutcome outcome);
    void setDefaultShow(AdType type, AdMediationScript::ShowOutcome outcome);
    void queueShow(AdType type, AdMediationScript::ShowOutcome outcome);
    // A placement cap: canShow is false while capped.
    void setPlacementCapped(AdType type, bool capped);
    // The service loads an ad of its own accord (a pricier one replacing a precache ad).
    void scheduleLoad(AdType type, AdMediationScript::LoadOutcome outcome);
    void setConsentManagerPresent(bool present);
    void setVersions(std::string plugin, std::string native);

    AdServiceThread& serviceThread() { return thread_; }
    void setDeliveryMode(AdServiceThread::Mode mode) { thread_.setMode(mode); }
    void advance(std::int64_t ms) { thread_.advance(ms); }
    void drain() { thread_.drain(); }

    // Every call with its arguments, in order (credentials masked).
    std::vector<std::string> calls() const;
    bool testMode() const;
    AdLogLevel logLevel() const;
    // Whether the last load of a type asked for personalised ads (only after consent).
    bool lastLoadPersonalised(AdType type) const;

  private:
    struct Slot {
        bool loaded = false;
        bool loading = false;
        bool precache = false;
        bool showing = false;
        double ecpm = 0;
        std::uint64_t generation = 0;
        bool autoCache = false;
        bool reportPrecache = false;
        bool capped = false;
        bool personalised = false;
        std::deque<AdMediationScript::LoadOutcome> loads;
        AdMediationScript::LoadOutcome defaultLoad;
        std::deque<AdMediationScript::ShowOutcome> shows;
        AdMediationScript::ShowOutcome defaultShow;
    };

    Slot& slot(AdType type);
    const Slot* findSlot(AdType type) const;
    void record(std::string call);
    // Starts a load of `type` (lock held by the caller); the report comes on the thread.
    void startLoadLocked(AdType type, const AdMediationScript::LoadOutcome& outcome);
    void deliverLoad(AdType type, AdMediationScript::LoadOutcome outcome, std::uint64_t generation);
    void deliverShow(AdType type, AdMediationScript::ShowOutcome outcome, double ecpm,
                     std::string placement);
    void finishShow(AdType type);
    void finishInitialize(int adTypes, AdMediationScript::InitOutcome outcome);

    mutable std::mutex mutex_;
    std::map<AdType, Slot> slots_;
    std::vector<std::string> calls_;
    AdMediationScript::InitOutcome init_;
    int initializedTypes_ = 0;
    bool initializing_ = false;
    bool testMode_ = false;
    AdLogLevel logLevel_ = AdLogLevel::None;
    bool muteIfCallsMuted_ = false;
    bool bannerShowing_ = false;
    AdShowStyle bannerPosition_ = AdShowStyle::BannerBottom;
    bool consentPresent_ = true;
    std::string pluginVersion_ = "1.0.0";
    std::string nativeVersion_ = "1.0.0";

    std::unique_ptr<ConsentManager> consent_;
    AdServiceThread thread_;  // last: joined before anything its jobs use is destroyed
};

}  // namespace engine

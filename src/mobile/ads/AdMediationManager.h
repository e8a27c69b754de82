// The game's one ad component: it drives the ad mediation service and its consent manager. The
// consent information is requested first; the service then starts with the configured app key
// (ads stay non-personalised until consent succeeded), the start is verified and retried with
// growing delays, and the network is watched. Every report the service delivers on its own
// thread is queued under a lock and handled on the frame loop, in a fixed order, each frame.
//
// The manager lives on a scene object that survives scene loads; the first instance wins. The
// app key is a setting whose default is a placeholder meaning "no key"; it is never logged.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "engine/platform/adMediationTypes.h"
#include "src/prelude.h"

namespace engine {
class AdMediationService;
class ConsentManager;
}  // namespace engine

class AdMediationManager : public engine::Behaviour {
  public:
    static inline const char* const kPlaceholderKey = "ВАШ_APP_KEY";
    static inline const char* const kTag = "[AdMediation] ";

    // ---- settings ----
    std::string appKey = kPlaceholderKey;
    bool enableTestMode = false;
    bool enableVerboseLogging = false;
    bool enableInterstitialTimeLimit = true;
    float minTimeBetweenInterstitials = 60;
    bool enableRewardedTimeLimit = false;
    float minTimeBetweenRewardedVideos = 0;
    bool useSharedTimeLimitForBothTypes = false;
    float maxPrecacheWaitSeconds = 2;
    float maxWaitForIntLoad = 5;
    float maxWaitForRewLoad = 8;
    float retryInitDelay = 15;
    float initVerifyTimeout = 30;
    float resumeCallbackGraceSeconds = 0.5f;
    bool enableBanner = false;

    // ---- public state ----
    static inline Ref<AdMediationManager> Instance;
    bool IsInitialized = false;
    bool IsOffline = false;
    bool IsWaitingForInt = false;
    bool IsWaitingForRew = false;
    bool IsPrivacyOptionsRequired = false;
    engine::Event<> OnPrivacyOptionsStatusChanged;

    void PrecacheAds();
    void OpenPrivacySettings();
    void ShowMediationDebugger();
    double GetPredictedEcpmInt() const;
    double GetPredictedEcpmRew() const;
    // Runs a game callback; a failure inside it is logged and never breaks the manager.
    void SafeInvoke(const std::function<void()>& callback);

    // Reports waiting for the frame loop (tests read it to see that nothing ran off-thread).
    std::size_t pendingReportCount() const;
    // The start retries planned since the last start (0 after a start).
    int retryCount() const { return _retryInitCount; }
    bool isInitializing() const { return _isInitializing; }

    // ---- showing ----
    // Every request ends in at most one of its callbacks, always on the frame loop: in the call
    // itself, in a later frame's report handling, or in a wait of the manager.
    using Callback = std::function<void()>;
    void ShowInterstitial(Callback onAdNotReady);
    void ShowRewardedVideo(Callback onRewardGranted, Callback onAdNotReady);
    void ShowBannerBottom();
    void ShowBannerTop();
    void HideBanner();
    bool IsInterstitialReady() const;
    bool IsRewardedVideoReady() const;

    // ---- cooldowns (unscaled game clock) ----
    float GetSecondsUntilNextInterstitial() const;
    float GetSecondsUntilNextAd() const { return GetSecondsUntilNextInterstitial(); }
    bool IsIntCooldownReady() const;
    bool IsCooldownReady() const { return IsIntCooldownReady(); }
    float GetSecondsUntilNextRewardedVideo() const;
    bool IsRewCooldownReady() const { return GetSecondsUntilNextRewardedVideo() <= 0; }
    void ResetInterstitialTimer();
    void ResetAdTimer() { ResetInterstitialTimer(); }
    void ResetRewardedVideoTimer();
    void RecordIntShown();
    void RecordRewShown();
    bool isAdShowing() const { return _isAdShowing; }

    void awake() override;
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;

  private:
    // A report of the service, as its thread delivered it.
    struct Report {
        enum class Kind {
            SdkInitialized,
            IntShown,
            IntShowFailed,
            IntClosed,
            RewShown,
            RewShowFailed,
            RewClosed,
            RewFinished,
            AdRevenue,
            ConsentUpdated,
            ConsentUpdateFailed,
            ConsentFormDismissed,
            Log,
            Warning,
        };
        explicit Report(Kind k) : kind(k) {}
        Kind kind;
        std::optional<std::vector<std::string>> errors;
        bool finished = false;
        engine::AdRevenueInfo revenue;
        std::optional<int> errorCode;
        std::string text;
    };

    void SubscribeToCallbacks();
    void UnsubscribeFromCallbacks();
    void SetupConsentManager();
    void SetupSDK();
    void TryInitialize();
    engine::Task VerifyInitialization();
    engine::Task RetryInitAfterDelay();
    void MarkInitialized(const std::optional<std::vector<std::string>>& errors);
    engine::Task MonitorNetwork();
    void RefreshPrivacyOptionsStatus();
    void WarnDebugOnDevice();
    void HandleSdkInitializedFlag(std::vector<Report>& reports);
    void HandleAdRevenueFlag(std::vector<Report>& reports);
    void HandleConsentManagerFlags(std::vector<Report>& reports);
    bool CanShow(const std::string& name, bool isInterstitial);
    void RouteLoadedInterstitial(Callback onAdNotReady);
    engine::Task WaitForBetterInterstitial(Callback onAdNotReady);
    void DoShowInterstitial(Callback onAdNotReady);
    engine::Task WaitAndShowInterstitial(Callback onAdNotReady);
    void DoShowRewardedVideo(Callback onRewardGranted, Callback onAdNotReady);
    engine::Task WaitAndShowRewardedVideo(Callback onRewardGranted, Callback onAdNotReady);
    void HandleInterstitialFlags(std::vector<Report>& reports);
    void HandleRewardedFlags(std::vector<Report>& reports);
    engine::Task ResumeSafetyCheck();
    // Whether a show outcome report (shown, show failed or closed of either kind) is waiting.
    bool showOutcomeQueued() const;
    void publish(Report report);
    int adTypes() const;
    void Log(const std::string& message, bool consent = false) const;
    void LogWarning(const std::string& message, bool consent = false) const;
    void LogError(const std::string& message) const;
    engine::AdMediationService& service() const;

    bool _isInitializing = false;
    bool _isSubscribed = false;
    bool _consentSubscribed = false;
    int _retryInitCount = 0;
    bool _firstFrameDone = false;
    bool _duplicate = false;
    // Showing state (frame loop only).
    static constexpr float kNever = -std::numeric_limits<float>::infinity();
    bool _isAdShowing = false;
    Callback _pendingReward;
    Callback _pendingIntNotReady;
    Callback _pendingRewNotReady;
    float _lastIntShownTime = kNever;
    float _lastRewShownTime = kNever;
    // A finished report of the rewarded video being shown arrived; it counts at the close.
    bool _pendingRewFinished = false;
    // Counts handled show outcome reports, so the resume check sees reports the frame took.
    std::uint64_t showOutcomesHandled_ = 0;
    engine::TaskHandle resumeCheck_;
    std::vector<int> serviceTokens_;
    std::vector<int> consentTokens_;
    // The queue filled on the service's thread. A copy of the component starts with its own
    // empty queue.
    struct ReportQueue {
        ReportQueue() = default;
        ReportQueue(const ReportQueue&) {}
        ReportQueue& operator=(const ReportQueue&) { return *this; }
        mutable std::mutex mutex;
        std::deque<Report> list;
    };
    ReportQueue reports_;
};

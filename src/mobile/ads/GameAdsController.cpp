/*
 * Screens ad requests before they reach the ad manager and relays the manager's privacy state to
 * scene listeners. A show call passes the readiness check, then the cooldown check; if either
 * refuses, the caller's not-ready callback runs at once, otherwise the callbacks are handed on.
 * Queries fall back to false or zero when the manager cannot answer. Alongside this, onEnable
 * attaches a privacy listener, waiting a few seconds if there is no manager yet, and onDisable
 * detaches it. The manager is looked up again on each use, and no pointer to it is stored.
 */
#include "src/mobile/ads/GameAdsController.h"

#include <cmath>
#include <cstdio>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/object.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "src/mobile/ads/AdMediationManager.h"

namespace {

// Fixed to one decimal for the log: 12.34 gives "12.3", where std::to_string would print six
// decimals.
std::string oneDecimal(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
}

}  // namespace

AdMediationManager* GameAdsController::manager() {
    return AdMediationManager::Instance.get();
}

void GameAdsController::Log(const std::string& message) const {
    if (verboseTimerLog) engine::Debug::log("[Ads] " + message, this);
}

// ---- life cycle ----

void GameAdsController::awake() {
    // The duplicate flag goes up before setEnabled, so onEnable and start return early should they
    // still run on this object. Instance keeps pointing at the first controller, and onDestroy
    // compares before clearing it for the same reason.
    if (GameAdsController* live = Instance.get(); live && live != this) {
        duplicate_ = true;
        setEnabled(false);
        engine::Object::destroy(&sceneObject());
        return;
    }
    Instance = this;
}

void GameAdsController::onEnable() {
    if (duplicate_) return;
    TrySubscribeToManager();
}

void GameAdsController::start() {
    if (duplicate_) return;
    RefreshPrivacyOptionsEvents();
}

void GameAdsController::onDisable() {
    // Stopping the tasks first ends a pending wait for the manager, which could otherwise
    // subscribe a disabled controller later.
    stopAllTasks();
    UnsubscribeFromManager();
}

void GameAdsController::onDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

// Reached from onEnable and again from the retry task once the manager appears. The flag keeps it
// to one listener however often it runs.
void GameAdsController::TrySubscribeToManager() {
    AdMediationManager* ads = manager();
    if (!ads) {
        startTask(RetrySubscribeManagerNextFrame());
        return;
    }
    if (_isSubscribedToManager) return;
    _isSubscribedToManager = true;
    privacyListener_ =
        ads->OnPrivacyOptionsStatusChanged.addListener([this] { RefreshPrivacyOptionsEvents(); });
    RefreshPrivacyOptionsEvents();
}

void GameAdsController::UnsubscribeFromManager() {
    if (!_isSubscribedToManager) return;
    _isSubscribedToManager = false;
    if (AdMediationManager* ads = manager())
        ads->OnPrivacyOptionsStatusChanged.removeListener(privacyListener_);
    privacyListener_ = {};
}

// Polls once per frame and counts unscaled time, so a paused game (time scale 0) does not stretch
// the limit. The loop ends either by success or by timeout, so the manager is looked up again to
// tell the two apart.
engine::Task GameAdsController::RetrySubscribeManagerNextFrame() {
    float timeout = 5;
    while (!manager() && timeout > 0) {
        co_await engine::nextFrame();
        timeout -= engine::Time::unscaledDeltaTime();
    }
    if (!manager())
        engine::Debug::logWarning(
            "[Ads] AdMediationManager.Instance так и не создан за 5 сек — проверь порядок "
            "инициализации сцены.",
            this);
    else
        TrySubscribeToManager();
}

// Invokes a list just when the answer differs from the last one announced. The optional starts
// empty, so the first call announces even a false. Example: start without a manager fires
// NotRequired, a manager that later reports true fires Required, and a second true returns early.
void GameAdsController::RefreshPrivacyOptionsEvents() {
    const bool required = IsPrivacyOptionsRequired();
    if (_lastPrivacyOptionsRequired && *_lastPrivacyOptionsRequired == required) return;
    // Stored before invoking, so a listener that leads back here finds the new value and does not
    // fire the list again.
    _lastPrivacyOptionsRequired = required;
    if (required) {
        Log("Triggering onPrivacyOptionsRequired");
        onPrivacyOptionsRequired.invoke();
    } else {
        Log("Triggering onPrivacyOptionsNotRequired");
        onPrivacyOptionsNotRequired.invoke();
    }
}

// ---- guarded shows ----

bool GameAdsController::ManagerReady() const {
    const AdMediationManager* ads = manager();
    return ads && ads->IsInitialized && !ads->IsOffline;
}

// Unlike ManagerReady, this reports the cause of a refusal. A missing manager is logged as a
// warning regardless of settings; the other two causes appear only with verboseTimerLog on.
bool GameAdsController::CheckManagerReady(const std::string& adName) const {
    const AdMediationManager* ads = manager();
    if (!ads) {
        engine::Debug::logWarning("[Ads] " + adName + ": AdMediationManager отсутствует на сцене",
                                  this);
        return false;
    }
    if (!ads->IsInitialized) {
        Log(adName + ": SDK ещё не инициализирован");
        return false;
    }
    if (ads->IsOffline) {
        Log(adName + ": нет сети");
        return false;
    }
    return true;
}

// The getter also returns 0 when the manager is not ready, so this result means something only
// after CheckManagerReady has passed.
bool GameAdsController::CheckIntCooldown() const {
    const float s = GetSecondsUntilNextInterstitial();
    if (s <= 0) return true;
    Log("Interstitial пропущен: осталось " + oneDecimal(s) + " сек");
    return false;
}

bool GameAdsController::CheckRewCooldown() const {
    const float s = GetSecondsUntilNextRewardedVideo();
    if (s <= 0) return true;
    Log("Rewarded пропущен: осталось " + oneDecimal(s) + " сек");
    return false;
}

void GameAdsController::ShowInterstitialAd(Callback onAdNotReady) {
    if (CheckManagerReady("Interstitial") && CheckIntCooldown()) {
        manager()->ShowInterstitial(std::move(onAdNotReady));
        return;
    }
    if (onAdNotReady) onAdNotReady();
}

void GameAdsController::ShowRewardedVideoAd() {
    // The reward callback may run after this controller is gone, so it holds a Ref and tests it
    // instead of capturing this.
    engine::Ref<GameAdsController> self = this;
    ShowRewardedVideoAd(
        [self] {
            if (GameAdsController* s = self.get()) s->OnDefaultReward();
        },
        nullptr);
}

// When a check refuses, onRewardGranted is dropped uncalled. On acceptance both callbacks move to
// the manager, and this class no longer calls either.
void GameAdsController::ShowRewardedVideoAd(Callback onRewardGranted, Callback onAdNotReady) {
    if (CheckManagerReady("RewardedVideo") && CheckRewCooldown()) {
        manager()->ShowRewardedVideo(std::move(onRewardGranted), std::move(onAdNotReady));
        return;
    }
    if (onAdNotReady) onAdNotReady();
}

void GameAdsController::OnDefaultReward() {
    engine::Debug::log("[Ads] Награда по умолчанию выдана", this);
}

// ---- forwards ----

void GameAdsController::ShowBannerBottom() {
    if (AdMediationManager* ads = manager()) ads->ShowBannerBottom();
}
void GameAdsController::ShowBannerTop() {
    if (AdMediationManager* ads = manager()) ads->ShowBannerTop();
}
void GameAdsController::HideBanner() {
    if (AdMediationManager* ads = manager()) ads->HideBanner();
}
void GameAdsController::PrecacheAds() {
    if (AdMediationManager* ads = manager()) ads->PrecacheAds();
}
void GameAdsController::ShowMediationDebugger() {
    if (AdMediationManager* ads = manager()) ads->ShowMediationDebugger();
}
void GameAdsController::OpenPrivacySettings() {
    if (AdMediationManager* ads = manager()) ads->OpenPrivacySettings();
}
void GameAdsController::ResetInterstitialTimer() {
    if (AdMediationManager* ads = manager()) ads->ResetInterstitialTimer();
}
void GameAdsController::ResetRewardedVideoTimer() {
    if (AdMediationManager* ads = manager()) ads->ResetRewardedVideoTimer();
}

// ---- queries ----

bool GameAdsController::IsInterstitialAvailable() const {
    // Short-circuiting protects the later manager() calls: they run only once ManagerReady has
    // found a manager.
    return ManagerReady() && manager()->IsIntCooldownReady() && manager()->IsInterstitialReady();
}

bool GameAdsController::IsRewardedVideoAvailable() const {
    return ManagerReady() && manager()->GetSecondsUntilNextRewardedVideo() <= 0 &&
           manager()->IsRewardedVideoReady();
}

bool GameAdsController::IsWaitingForInt() const {
    return manager() && manager()->IsWaitingForInt;
}
bool GameAdsController::IsWaitingForRew() const {
    return manager() && manager()->IsWaitingForRew;
}
bool GameAdsController::IsPrivacyOptionsRequired() const {
    return manager() && manager()->IsPrivacyOptionsRequired;
}

// Zero means either no wait left or no ready manager, so the formatted text is "Готово" in both
// cases. IsInterstitialAvailable tells them apart.
float GameAdsController::GetSecondsUntilNextInterstitial() const {
    return ManagerReady() ? manager()->GetSecondsUntilNextInterstitial() : 0;
}
float GameAdsController::GetSecondsUntilNextRewardedVideo() const {
    return ManagerReady() ? manager()->GetSecondsUntilNextRewardedVideo() : 0;
}
double GameAdsController::GetPredictedEcpmInt() const {
    return ManagerReady() ? manager()->GetPredictedEcpmInt() : 0;
}
double GameAdsController::GetPredictedEcpmRew() const {
    return ManagerReady() ? manager()->GetPredictedEcpmRew() : 0;
}

std::string GameAdsController::FormatCooldown(float seconds) {
    if (seconds <= 0) return "Готово";
    // Rounds up before splitting, so 59.2 becomes 60 and prints "1 мин", and 125.3 becomes 126 and
    // prints "2 мин 6 сек". A small rest such as 0.1 still shows "1 сек".
    const long s = static_cast<long>(std::ceil(seconds));
    if (s < 60) return std::to_string(s) + " сек";
    const long m = s / 60, r = s % 60;
    return r != 0 ? std::to_string(m) + " мин " + std::to_string(r) + " сек"
                  : std::to_string(m) + " мин";
}

const engine::MessageTable* GameAdsController::messageTable() const {
    using S = GameAdsController;
    // Built once, on the first call, on top of the base class's table. The casts pick the
    // overloads without parameters, since the bare names would be ambiguous.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("ShowInterstitialAd", static_cast<void (S::*)()>(&S::ShowInterstitialAd))
            .add("ShowRewardedVideoAd", static_cast<void (S::*)()>(&S::ShowRewardedVideoAd))
            .add("ShowBannerBottom", &S::ShowBannerBottom)
            .add("ShowBannerTop", &S::ShowBannerTop)
            .add("HideBanner", &S::HideBanner)
            .add("PrecacheAds", &S::PrecacheAds)
            .add("ShowMediationDebugger", &S::ShowMediationDebugger)
            .add("OpenPrivacySettings", &S::OpenPrivacySettings)
            .add("ResetInterstitialTimer", &S::ResetInterstitialTimer)
            .add("ResetRewardedVideoTimer", &S::ResetRewardedVideoTimer);
    return &table;
}

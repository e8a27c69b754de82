// AdMediationManager: showing interstitials, rewarded videos and banners, the cooldowns between
// shows, the bounded waits for loading, and the resume check that settles a show whose reports
// never came back. One show runs at a time; each request ends in at most one game callback.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/platform/adMediationService.h"
#include "src/mobile/ads/AdMediationManager.h"

namespace {

using engine::AdShowStyle;
using engine::AdType;

// The readiness checks and the show calls pass this same placement, so a cap found by canShow
// applies to the show that follows it.
constexpr const char* kPlacement = "default";

// Formats a number for the log with a fixed count of decimals: fixed(12.34, 1) gives "12.3" and
// fixed(5, 0) gives "5".
std::string fixed(double value, int digits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
    return buffer;
}

// The cooldowns and the deadline waits read this one clock, so their times can be subtracted from
// each other.
float now() {
    return engine::Time::unscaledTime();
}

// Takes a stored callback, leaving none behind, so it can run at most once.
AdMediationManager::Callback take(AdMediationManager::Callback& stored) {
    AdMediationManager::Callback out = std::move(stored);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly;
    // later tests and calls then reliably see no callback.
    stored = nullptr;
    return out;
}

}  // namespace

// ---- cooldowns ----

float AdMediationManager::GetSecondsUntilNextInterstitial() const {
    // With a limit of 60 and a show at 100, the result is 30 at time 130 and 0 at 170, where the
    // raw value would be -10. Before the first show the stored time is minus infinity, so the
    // difference is minus infinity and clamps to 0.
    if (!enableInterstitialTimeLimit) return 0;
    return std::max(0.0f, minTimeBetweenInterstitials - (now() - _lastIntShownTime));
}

bool AdMediationManager::IsIntCooldownReady() const {
    // The exact comparison with 0 works because the getter clamps: a finished cooldown returns
    // precisely 0, not a small negative number.
    return !enableInterstitialTimeLimit || GetSecondsUntilNextInterstitial() == 0;
}

float AdMediationManager::GetSecondsUntilNextRewardedVideo() const {
    if (!enableRewardedTimeLimit) return 0;
    // The shared setting makes rewarded videos use the interstitial interval, but the rewarded
    // limit must still be enabled for it to matter here.
    const float interval =
        useSharedTimeLimitForBothTypes ? minTimeBetweenInterstitials : minTimeBetweenRewardedVideos;
    return std::max(0.0f, interval - (now() - _lastRewShownTime));
}

// Going back to minus infinity lifts the cooldown at once. With shared limits both times are
// cleared, otherwise the other kind would still be held by the same show.
void AdMediationManager::ResetInterstitialTimer() {
    _lastIntShownTime = kNever;
    if (useSharedTimeLimitForBothTypes) _lastRewShownTime = kNever;
}

void AdMediationManager::ResetRewardedVideoTimer() {
    _lastRewShownTime = kNever;
    if (useSharedTimeLimitForBothTypes) _lastIntShownTime = kNever;
}

void AdMediationManager::RecordIntShown() {
    _lastIntShownTime = now();
    // Copies the stored time rather than reading the clock again, so both cooldowns start from the
    // identical moment.
    if (useSharedTimeLimitForBothTypes) _lastRewShownTime = _lastIntShownTime;
}

void AdMediationManager::RecordRewShown() {
    _lastRewShownTime = now();
    if (useSharedTimeLimitForBothTypes) _lastIntShownTime = _lastRewShownTime;
}

// ---- readiness ----

bool AdMediationManager::IsInterstitialReady() const {
    const engine::AdMediationService& s = service();
    // A precache ad counts as not ready here, although ShowInterstitial accepts one and may show
    // it after a short wait. The cooldown is not part of this answer; ask IsIntCooldownReady for
    // that.
    return IsInitialized && !IsOffline && !_isAdShowing && s.isLoaded(AdType::Interstitial) &&
           !s.isPrecache(AdType::Interstitial) && s.canShow(AdType::Interstitial, kPlacement);
}

bool AdMediationManager::IsRewardedVideoReady() const {
    const engine::AdMediationService& s = service();
    return IsInitialized && !IsOffline && !_isAdShowing && s.isLoaded(AdType::RewardedVideo) &&
           s.canShow(AdType::RewardedVideo, kPlacement);
}

// The common gate for full-screen requests, checked in order: running show, initialization,
// network, cooldown. The first check that fails logs its reason and returns false; running the
// not-ready callback is left to the caller. The waiting tasks call it again after loading, because
// any of these may have changed meanwhile.
bool AdMediationManager::CanShow(const std::string& name, bool isInterstitial) {
    if (_isAdShowing) {
        Log(name + ": уже идёт показ");
        return false;
    }
    if (!IsInitialized) {
        LogWarning(name + ": SDK не инициализирован");
        return false;
    }
    if (IsOffline) {
        LogWarning(name + ": нет сети");
        return false;
    }
    float remaining = 0;
    if (isInterstitial) {
        if (!enableInterstitialTimeLimit) return true;
        // Left unclamped because only the sign matters: zero or less passes, and a first show
        // gives minus infinity.
        remaining = minTimeBetweenInterstitials - (now() - _lastIntShownTime);
    } else {
        remaining = GetSecondsUntilNextRewardedVideo();
    }
    if (remaining > 0) {
        Log(name + ": кулдаун — ещё " + fixed(remaining, 1) + "с");
        return false;
    }
    return true;
}

// ---- interstitial ----

void AdMediationManager::ShowInterstitial(Callback onAdNotReady) {
    // A refused request is answered inside this call, so the caller's callback can run before
    // ShowInterstitial returns.
    if (!CanShow("Interstitial", true)) {
        SafeInvoke(onAdNotReady);
        return;
    }
    if (service().isLoaded(AdType::Interstitial)) {
        RouteLoadedInterstitial(std::move(onAdNotReady));
    } else if (!IsWaitingForInt) {
        startTask(WaitAndShowInterstitial(std::move(onAdNotReady)));
    } else {
        // The running wait keeps its own callback.
        Log("Interstitial: уже ждём загрузку");
        SafeInvoke(onAdNotReady);
    }
}

void AdMediationManager::RouteLoadedInterstitial(Callback onAdNotReady) {
    // A regular ad is shown immediately. A precache ad is too when the wait is set to 0 or less,
    // which turns off waiting for a better one.
    if (!service().isPrecache(AdType::Interstitial) || maxPrecacheWaitSeconds <= 0) {
        DoShowInterstitial(std::move(onAdNotReady));
        return;
    }
    // Held as showing during the wait, so no other request can start meanwhile.
    _isAdShowing = true;
    startTask(WaitForBetterInterstitial(std::move(onAdNotReady)));
}

// Polls once per frame until the precache ad is replaced, disappears or the deadline passes. The
// callback is taken by value so that it lives in the task across the suspensions. It starts with
// _isAdShowing already set, so each exit must either release that flag or hand it on to
// DoShowInterstitial.
engine::Task AdMediationManager::WaitForBetterInterstitial(Callback onAdNotReady) {
    const float deadline = now() + maxPrecacheWaitSeconds;
    while (now() < deadline) {
        if (!service().isLoaded(AdType::Interstitial)) {
            // Released before the callback runs; otherwise a new request made from inside it would
            // be refused as already showing.
            _isAdShowing = false;
            Log("Interstitial: precache пропал во время ожидания");
            SafeInvoke(onAdNotReady);
            co_return;
        }
        if (!service().isPrecache(AdType::Interstitial)) {
            Log("Interstitial: дождались рекламы дороже precache");
            DoShowInterstitial(std::move(onAdNotReady));
            co_return;
        }
        co_await engine::nextFrame();
    }
    Log("Interstitial: за " + fixed(maxPrecacheWaitSeconds, 0) +
        "с нет ничего дороже — показываем precache");
    DoShowInterstitial(std::move(onAdNotReady));
}

void AdMediationManager::DoShowInterstitial(Callback onAdNotReady) {
    if (!service().canShow(AdType::Interstitial, kPlacement)) {
        // The flag may have been set by the precache wait, so a refusal has to clear it here or
        // later shows would stay blocked.
        _isAdShowing = false;
        Log("Interstitial: CanShow=false (placement cap / dashboard)");
        SafeInvoke(onAdNotReady);
        return;
    }
    // Stored before the show call, since the outcome arrives in a later report and the handlers
    // look for the callback in this field.
    _pendingIntNotReady = std::move(onAdNotReady);
    _isAdShowing = true;
    std::string error;
    if (!service().show(AdShowStyle::Interstitial, kPlacement, &error)) {
        _isAdShowing = false;
        // Taken out of the field first, so a later report cannot run it a second time.
        Callback notReady = take(_pendingIntNotReady);
        LogError("Show(Interstitial) exception: " + error);
        SafeInvoke(notReady);
        return;
    }
    Log("Show(Interstitial)");
}

// Waits for a load in quarter-second steps, then passes the same gate again before showing.
// _isAdShowing stays clear meanwhile, so a rewarded video may start during this wait; the second
// CanShow call catches that.
engine::Task AdMediationManager::WaitAndShowInterstitial(Callback onAdNotReady) {
    IsWaitingForInt = true;
    Log("Interstitial: не готов — ждём до " + fixed(maxWaitForIntLoad, 0) + "с");
    // The step is fixed, not measured, so the number of waits is bounded whatever the frame rate.
    const engine::WaitForSecondsRealtime quarter{0.25f};
    float elapsed = 0;
    // With the default of 5 seconds this makes at most 20 waits of 0.25. A limit of 0 makes none
    // and goes straight to the final load check.
    while (!service().isLoaded(AdType::Interstitial) && elapsed < maxWaitForIntLoad) {
        if (IsOffline) {
            // Cleared before the callback on this exit as well; if it stayed set, later requests
            // for an ad that is not loaded would be turned away as already waiting.
            IsWaitingForInt = false;
            Log("Interstitial: сеть пропала во время ожидания");
            SafeInvoke(onAdNotReady);
            co_return;
        }
        co_await quarter;
        elapsed += 0.25f;
    }
    IsWaitingForInt = false;
    // The loop ends on either a load or a timeout, so the load state is asked again to tell them
    // apart.
    if (!service().isLoaded(AdType::Interstitial)) {
        Log("Interstitial: не загрузился за " + fixed(maxWaitForIntLoad, 0) + "с");
        SafeInvoke(onAdNotReady);
        co_return;
    }
    if (!CanShow("Interstitial", true)) {
        SafeInvoke(onAdNotReady);
        co_return;
    }
    Log("Interstitial: загружен за " + fixed(elapsed, 1) + "с — показываем");
    RouteLoadedInterstitial(std::move(onAdNotReady));
}

// ---- rewarded video ----

void AdMediationManager::ShowRewardedVideo(Callback onRewardGranted, Callback onAdNotReady) {
    // The same routing as for interstitials, without a precache step: a loaded video is shown
    // directly.
    if (!CanShow("RewardedVideo", false)) {
        SafeInvoke(onAdNotReady);
        return;
    }
    if (service().isLoaded(AdType::RewardedVideo)) {
        DoShowRewardedVideo(std::move(onRewardGranted), std::move(onAdNotReady));
    } else if (!IsWaitingForRew) {
        startTask(WaitAndShowRewardedVideo(std::move(onRewardGranted), std::move(onAdNotReady)));
    } else {
        Log("Rewarded: уже ждём загрузку");
        // Only the new request is answered; the waiting one keeps both of its callbacks and is not
        // affected.
        SafeInvoke(onAdNotReady);
    }
}

void AdMediationManager::DoShowRewardedVideo(Callback onRewardGranted, Callback onAdNotReady) {
    if (!service().canShow(AdType::RewardedVideo, kPlacement)) {
        Log("Rewarded: CanShow=false (placement cap / dashboard)");
        SafeInvoke(onAdNotReady);
        return;
    }
    _pendingReward = std::move(onRewardGranted);
    _pendingRewNotReady = std::move(onAdNotReady);
    // Drops a finished mark left by an earlier video, so it cannot earn a reward for this one.
    _pendingRewFinished = false;
    _isAdShowing = true;
    std::string error;
    if (!service().show(AdShowStyle::RewardedVideo, kPlacement, &error)) {
        _isAdShowing = false;
        // The reward callback is discarded without being run, because a video that never started
        // cannot be earned.
        _pendingReward = nullptr;
        Callback notReady = take(_pendingRewNotReady);
        LogError("Show(RewardedVideo) exception: " + error);
        SafeInvoke(notReady);
        return;
    }
    Log("Show(RewardedVideo)");
}

engine::Task AdMediationManager::WaitAndShowRewardedVideo(Callback onRewardGranted,
                                                          Callback onAdNotReady) {
    IsWaitingForRew = true;
    Log("Rewarded: не готов — ждём до " + fixed(maxWaitForRewLoad, 0) + "с");
    const engine::WaitForSecondsRealtime quarter{0.25f};
    float elapsed = 0;
    // The default of 8 seconds allows at most 32 steps of 0.25.
    while (!service().isLoaded(AdType::RewardedVideo) && elapsed < maxWaitForRewLoad) {
        if (IsOffline) {
            IsWaitingForRew = false;
            Log("Rewarded: сеть пропала во время ожидания");
            SafeInvoke(onAdNotReady);
            co_return;
        }
        co_await quarter;
        elapsed += 0.25f;
    }
    IsWaitingForRew = false;
    if (!service().isLoaded(AdType::RewardedVideo)) {
        Log("Rewarded: не загрузился за " + fixed(maxWaitForRewLoad, 0) + "с");
        SafeInvoke(onAdNotReady);
        co_return;
    }
    // The cooldown, the network or a running show may have changed during the wait, so the first
    // check no longer counts.
    if (!CanShow("RewardedVideo", false)) {
        SafeInvoke(onAdNotReady);
        co_return;
    }
    Log("Rewarded: загружен за " + fixed(elapsed, 1) + "с — показываем");
    DoShowRewardedVideo(std::move(onRewardGranted), std::move(onAdNotReady));
}

// ---- banners ----

void AdMediationManager::ShowBannerBottom() {
    // Banners skip CanShow: neither the cooldowns nor a running full-screen ad holds them back.
    if (!enableBanner || !IsInitialized || IsOffline) return;
    service().show(AdShowStyle::BannerBottom, kPlacement);
    Log("Show(BannerBottom)");
}

void AdMediationManager::ShowBannerTop() {
    if (!enableBanner || !IsInitialized || IsOffline) return;
    service().show(AdShowStyle::BannerTop, kPlacement);
    Log("Show(BannerTop)");
}

void AdMediationManager::HideBanner() {
    // Hiding asks only for the banner setting, so it also reaches the service while the game is
    // offline.
    if (!enableBanner) return;
    service().hide(AdType::Banner);
    Log("Hide(Banner)");
}

// ---- show outcomes, on the frame loop ----

void AdMediationManager::HandleInterstitialFlags(std::vector<Report>& reports) {
    using K = Report::Kind;
    // Reports are handled by kind, not by arrival, so when one batch holds both a shown and a
    // closed report, the cooldown is recorded before the show is released.
    for (K kind : {K::IntShown, K::IntShowFailed, K::IntClosed}) {
        for (const Report& r : reports) {
            if (r.kind != kind) continue;
            ++showOutcomesHandled_;
            if (kind == K::IntShown) {
                // The cooldown runs from the service's report, not from the request.
                RecordIntShown();
            } else if (kind == K::IntShowFailed) {
                _isAdShowing = false;
                // The field is emptied before the callback runs, so a new show requested inside it
                // can store its own callback there.
                SafeInvoke(take(_pendingIntNotReady));
            } else {
                // A closed interstitial is a completed show: no game callback.
                _pendingIntNotReady = nullptr;
                _isAdShowing = false;
            }
        }
    }
}

void AdMediationManager::HandleRewardedFlags(std::vector<Report>& reports) {
    using K = Report::Kind;
    // A finished report counts at the close, whether it came before it or in the same batch.
    for (const Report& r : reports)
        if (r.kind == K::RewFinished) _pendingRewFinished = true;
    for (K kind : {K::RewShown, K::RewShowFailed, K::RewClosed}) {
        for (const Report& r : reports) {
            if (r.kind != kind) continue;
            ++showOutcomesHandled_;
            if (kind == K::RewShown) {
                RecordRewShown();
            } else if (kind == K::RewShowFailed) {
                _isAdShowing = false;
                _pendingReward = nullptr;
                SafeInvoke(take(_pendingRewNotReady));
            } else {
                // Either source is enough: the close report's own flag or a separate finished
                // report seen before.
                const bool earned = r.finished || _pendingRewFinished;
                _isAdShowing = false;
                _pendingRewFinished = false;
                // Both callbacks are taken out before one is run. The unused one is dropped, and a
                // show started from the callback finds the fields free.
                Callback reward = take(_pendingReward);
                Callback notReady = take(_pendingRewNotReady);
                SafeInvoke(earned ? reward : notReady);
            }
        }
    }
}

// ---- coming back from an ad ----

void AdMediationManager::onApplicationPause(bool paused) {
    // Only a return to the foreground during a show matters; going into the background starts
    // nothing, and a duplicate component stays out of it.
    if (paused || !_isAdShowing || _duplicate) return;
    // Stops a check left from an earlier resume, so the grace period restarts and two checks never
    // run side by side.
    stopTask(resumeCheck_);
    resumeCheck_ = startTask(ResumeSafetyCheck());
}

engine::Task AdMediationManager::ResumeSafetyCheck() {
    const float deadline = now() + resumeCallbackGraceSeconds;
    // Covers reports that update() has already removed from the queue: the queue looks empty then,
    // but the counter has moved past this value.
    const std::uint64_t handledAtResume = showOutcomesHandled_;
    while (now() < deadline) {
        // A report that arrived (queued or already taken by the frame) settles the show there.
        if (!_isAdShowing || showOutcomeQueued() || showOutcomesHandled_ != handledAtResume) {
            resumeCheck_ = {};
            co_return;
        }
        co_await engine::nextFrame();
    }
    Log("Resume: колбек не пришёл за " + fixed(resumeCallbackGraceSeconds, 1) +
        "с — принудительный сброс _isAdShowing");
    _isAdShowing = false;
    bool rewarded = false;
    // A finished report is not a show outcome, so it does not end the check above. If one was
    // handled but the close never came, the player still gets the reward.
    if (_pendingRewFinished && _pendingReward) {
        Callback reward = take(_pendingReward);
        _pendingRewFinished = false;
        rewarded = true;
        SafeInvoke(reward);
    }
    SafeInvoke(take(_pendingIntNotReady));
    Callback notReady = take(_pendingRewNotReady);
    if (!rewarded) SafeInvoke(notReady);
    resumeCheck_ = {};
}

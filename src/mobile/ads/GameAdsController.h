// The scene's facade for ads: buttons and scripts show ads through it. It checks that the
// persistent ad manager exists, has started and is online, checks the cooldowns itself before it
// asks the manager, formats cooldowns for display, and turns the manager's privacy-options state
// into two callback lists (the privacy button listens to them).
//
// A scene singleton: it does not survive scene loads, and within a scene the first one wins.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"

class AdMediationManager;

class GameAdsController : public engine::Behaviour {
  public:
    using Callback = std::function<void()>;

    static inline engine::Ref<GameAdsController> Instance;
    engine::Event<> onPrivacyOptionsRequired;
    engine::Event<> onPrivacyOptionsNotRequired;
    bool verboseTimerLog = false;

    void ShowInterstitialAd() { ShowInterstitialAd(nullptr); }
    void ShowInterstitialAd(Callback onAdNotReady);
    void ShowRewardedVideoAd();
    void ShowRewardedVideoAd(Callback onRewardGranted) {
        ShowRewardedVideoAd(std::move(onRewardGranted), nullptr);
    }
    void ShowRewardedVideoAd(Callback onRewardGranted, Callback onAdNotReady);
    void ShowBannerBottom();
    void ShowBannerTop();
    void HideBanner();
    void PrecacheAds();
    void ShowMediationDebugger();
    void OpenPrivacySettings();

    bool IsInterstitialAvailable() const;
    bool IsRewardedVideoAvailable() const;
    bool IsWaitingForInt() const;
    bool IsWaitingForRew() const;
    bool IsPrivacyOptionsRequired() const;
    float GetSecondsUntilNextInterstitial() const;
    float GetSecondsUntilNextAd() const { return GetSecondsUntilNextInterstitial(); }
    float GetSecondsUntilNextRewardedVideo() const;
    std::string GetFormattedIntCooldown() const {
        return FormatCooldown(GetSecondsUntilNextInterstitial());
    }
    std::string GetFormattedCooldown() const { return GetFormattedIntCooldown(); }
    std::string GetFormattedRewCooldown() const {
        return FormatCooldown(GetSecondsUntilNextRewardedVideo());
    }
    // "Готово", "{s} сек", "{m} мин {s} сек" or "{m} мин", rounded up to whole seconds.
    static std::string FormatCooldown(float seconds);
    double GetPredictedEcpmInt() const;
    double GetPredictedEcpmRew() const;
    void ResetInterstitialTimer();
    void ResetAdTimer() { ResetInterstitialTimer(); }
    void ResetRewardedVideoTimer();
    void OnDefaultReward();

    void awake() override;
    void onEnable() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;
    const engine::MessageTable* messageTable() const override;

  private:
    static AdMediationManager* manager();
    bool ManagerReady() const;
    bool CheckManagerReady(const std::string& adName) const;
    bool CheckIntCooldown() const;
    bool CheckRewCooldown() const;
    void TrySubscribeToManager();
    void UnsubscribeFromManager();
    engine::Task RetrySubscribeManagerNextFrame();
    void RefreshPrivacyOptionsEvents();
    void Log(const std::string& message) const;

    std::optional<bool> _lastPrivacyOptionsRequired;
    bool _isSubscribedToManager = false;
    bool duplicate_ = false;
    engine::ListenerToken privacyListener_;
};

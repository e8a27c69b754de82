// On the mission-complete panel of the mission station menu: the player takes a finished
// mission's reward once, or twice by watching a rewarded video; the game is saved after either.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "src/prelude.h"

class objectiveStationUISystem;
class objectiveEventSystem;

class MissionRewardMultiplier : public engine::Behaviour {
  public:
    Ref<objectiveStationUISystem> uiSystem;
    Ref<SceneObject> standardButton;
    Ref<SceneObject> doubleWithAdsButton;
    Ref<SceneObject> rewardGroupContainer;
    // Extra money of a doubled reward for a mission without a reward event (and no number in
    // its reward text).
    int fallbackExtraMoney = 100;
    Ref<objectiveEventSystem> currentMission;

    void SetupForCurrentMission();
    void ClaimStandard();
    void ClaimDoubleWithAds();
    void GiveDoubleReward();
    void RefreshButtonsState();
    void SaveAfterRewardClaim();
    void SyncWithQRNState();
    // The first run of digits of a reward text as money: `fallback` without one, 0 when it does
    // not fit an int.
    static int extraMoneyOf(const std::string& rewardText, int fallback);

    void awake() override;
    void onEnable() override;
    void update() override;
    const engine::MessageTable* messageTable() const override;

  private:
    objectiveEventSystem* mission();
    void closePanel();
    float _nextSyncTime = 0;
};

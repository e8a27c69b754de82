// Turns a day claimed in the daily-rewards package into shop coins (the day's prize) and a
// queued reward entitlement of the day's preset ("Daily_Day3" for day 3, id "daily_Daily_Day3"),
// delivered by the reward manager in the levels of its ranges.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {
class DailyRewardsService;
}

class DailyRewardQRNBridge : public engine::Behaviour {
  public:
    std::string presetPrefix = "Daily_Day";
    bool grantShopCurrency = true;
    std::string shopCurrencyID = "coins";
    bool showDebugPrint = true;

    void OnClaimPrize(int day) { GivePresetForDay(day); }
    void GivePresetForDay(int day);
    int GetDayCoins(int day);
    void ApplyUnlockAllDays();
    void RefreshInterface();

    void onEnable() override;
    void onDisable() override;

  private:
    engine::DailyRewardsService* package();

    engine::Ref<engine::DailyRewardsService> package_;
    engine::ListenerToken listener_;
};

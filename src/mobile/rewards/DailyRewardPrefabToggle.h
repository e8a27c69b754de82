// Invokes `onRewardAvailable` when the daily-rewards package has a day to claim, checked once
// 0.7 s after the first frame; with `fireAvailableOnlyOnce` only once ever, or once per newly
// available day with `resetOnceFlagOnNewCycle`.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace engine {
class DailyRewardsService;
}

class DailyRewardPrefabToggle : public engine::Behaviour {
  public:
    engine::Ref<engine::DailyRewardsService> dailyRewards;
    engine::Event<> onRewardAvailable;
    bool fireAvailableOnlyOnce = false;
    bool resetOnceFlagOnNewCycle = false;
    bool showDebugPrint = true;
    bool initialApplied = false;

    void OnClaimed(int day);
    bool CanFireAvailable();
    void ResetFlags();

    void start() override;
    void onDestroy() override;

  private:
    engine::Task CheckAvailable();
    std::string onceKey() const;
    std::string dayKey() const;

    engine::ListenerToken listener_;
};

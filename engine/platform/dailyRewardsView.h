// The daily-rewards package's interface component: shows what its service offers, refreshed on
// enable and whenever the game asks.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/platform/dailyRewardsService.h"

namespace engine {

// The package's interface: refreshes its shown state from the service on demand.
class DailyRewardsView : public Behaviour {
  public:
    Ref<DailyRewardsService> service;

    // What the view shows after the last refresh.
    int availableDay = 0;
    int lastClaimedDay = 0;
    int refreshCount = 0;

    void refresh();
    void onEnable() override { refresh(); }
};

}  // namespace engine

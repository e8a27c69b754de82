/*
 * Copies the service's claim state for display; without a service both days show 0.
 */
#include "engine/platform/dailyRewardsView.h"

namespace engine {

void DailyRewardsView::refresh() {
    ++refreshCount;
    DailyRewardsService* s = service.get();
    availableDay = s ? s->availableReward() : 0;
    lastClaimedDay = s ? s->lastReward() : 0;
}

}  // namespace engine

/*
 * Finds the rewards service in start, subscribes to its claims and starts one delayed check. The
 * check asks CanFireAvailable, which keeps in the preferences what was already announced, and then
 * invokes the event. A claim itself only writes a log line.
 */
#include "src/mobile/rewards/DailyRewardPrefabToggle.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/io/preferences.h"
#include "engine/platform/dailyRewardsService.h"

using engine::Preferences;

// The instance number keeps the flags of several rewards services apart; without a service the key
// ends in 0.
std::string DailyRewardPrefabToggle::onceKey() const {
    return "DRToggle_Once_" + std::to_string(dailyRewards ? dailyRewards->instanceNumber : 0);
}

std::string DailyRewardPrefabToggle::dayKey() const {
    return "DRToggle_Day_" + std::to_string(dailyRewards ? dailyRewards->instanceNumber : 0);
}

void DailyRewardPrefabToggle::start() {
    if (!dailyRewards) dailyRewards = sceneObject().getComponent<engine::DailyRewardsService>();
    if (!dailyRewards) dailyRewards = engine::DailyRewardsService::instance();
    if (!dailyRewards) {
        engine::Debug::logError("DailyRewardPrefabToggle: компонент ежедневных наград не найден",
                                this);
        return;
    }
    listener_ = dailyRewards->onClaimPrize.addListener([this](int day) { OnClaimed(day); });
    startTask(CheckAvailable());
}

engine::Task DailyRewardPrefabToggle::CheckAvailable() {
    // Real-time seconds, so a game time scale of 0 does not hold the check back.
    co_await engine::WaitForSecondsRealtime{0.7f};
    if (!dailyRewards || initialApplied) co_return;
    const bool available = dailyRewards->availableReward() >= 1;
    if (showDebugPrint)
        engine::Debug::log(
            std::string("DailyRewardPrefabToggle: available = ") + (available ? "True" : "False"),
            this);
    if (available && CanFireAvailable()) onRewardAvailable.invoke();
    initialApplied = true;
}

// A true answer is recorded at once, so asking uses up the turn. In the per-day mode, with day 3
// available and 2 stored, it stores 3 and returns true; the next call finds 3 and returns false.
bool DailyRewardPrefabToggle::CanFireAvailable() {
    if (!fireAvailableOnlyOnce) return true;
    const std::string key = resetOnceFlagOnNewCycle ? dayKey() : onceKey();
    const int value =
        resetOnceFlagOnNewCycle ? (dailyRewards ? dailyRewards->availableReward() : 0) : 1;
    // The defaults stand for "not announced yet": 0 differs from the flag value 1, and -1 from any
    // claimable day.
    const int stored = Preferences::getInt(key, resetOnceFlagOnNewCycle ? -1 : 0);
    if (stored == value) return false;
    Preferences::setInt(key, value);
    Preferences::save();
    return true;
}

void DailyRewardPrefabToggle::OnClaimed(int) {
    if (showDebugPrint)
        engine::Debug::log("DailyRewardPrefabToggle: награда получена, больше не активируем", this);
}

void DailyRewardPrefabToggle::ResetFlags() {
    Preferences::deleteKey(onceKey());
    Preferences::deleteKey(dayKey());
    Preferences::save();
    engine::Debug::log("Флаги сброшены", this);
}

void DailyRewardPrefabToggle::onDestroy() {
    if (dailyRewards) dailyRewards->onClaimPrize.removeListener(listener_);
}

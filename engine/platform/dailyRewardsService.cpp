/*
 * Works out which daily prize may be claimed by comparing local calendar days, not elapsed hours.
 * Progress lives in the preferences, so availableReward recomputes its answer on each call, and
 * claimPrize relies on it before writing the new state and raising the event. Reading and writing
 * both use now() plus the debug offset, which keeps stored days comparable with today.
 */
#include "engine/platform/dailyRewardsService.h"

#include <chrono>
#include <ctime>

#include "engine/core/ref.h"
#include "engine/io/preferences.h"

namespace engine {

namespace {

DailyRewardsService::ClockFunction& clockFunction() {
    // An empty function here means the system clock is used.
    static DailyRewardsService::ClockFunction clock;
    return clock;
}

Ref<DailyRewardsService>& firstInstance() {
    static Ref<DailyRewardsService> instance;
    return instance;
}

// The whole text must be a number: "120" gives 120, while "120x" and empty text give 0.
std::int64_t parseSeconds(const std::string& text) {
    if (text.empty()) return 0;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    return end && *end == '\0' ? v : 0;
}

// The calendar day of the last claim, which no reset of the cycle deletes.
constexpr const char* kClaimDayKey = "DailyRewardsClaimDay";

}  // namespace

void DailyRewardsService::setClock(ClockFunction clock) {
    clockFunction() = std::move(clock);
}

std::int64_t DailyRewardsService::now() {
    if (clockFunction()) return clockFunction()();
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::int64_t DailyRewardsService::dayNumber(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    // Adding the zone's offset makes days change at local midnight. At UTC+2, 82800 becomes 90000,
    // which is day 1 although UTC is still in day 0.
    const std::int64_t shifted = seconds + local.tm_gmtoff;
    // Rounds down for negative times too: -1 gives -86400 / 86400 = -1, where plain division would
    // give 0 and merge two days.
    return shifted >= 0 ? shifted / 86400 : (shifted - 86399) / 86400;
}

std::int64_t DailyRewardsService::debugOffset() const {
    // In seconds, so a stored "86400" moves the service one day ahead.
    return parseSeconds(Preferences::getString("DebugTime"));
}

int DailyRewardsService::lastReward() const {
    return Preferences::getInt("LastReward", 0);
}

int DailyRewardsService::availableReward() const {
    if (rewards.empty()) return 0;
    const int last = lastReward();
    const int count = static_cast<int>(rewards.size());
    // With 7 rewards, a last claim of 3 leads to 4 and a last claim of 7 wraps to 1. A stored day
    // beyond a shortened table wraps as well.
    const int next = last >= count || last < 0 ? 1 : last + 1;
    const std::int64_t today = dayNumber(now() + debugOffset());
    // A day's prize is claimed once per calendar day, also across a reset of the cycle's keys
    // (a new game starts the cycle again at day 1, from the next calendar day).
    if (!unlockAllDays && Preferences::hasKey(kClaimDayKey) &&
        today <= parseSeconds(Preferences::getString(kClaimDayKey)))
        return 0;
    // No cycle in progress, so it starts at day 1, even with unlockAllDays set.
    if (!Preferences::hasKey("LastRewardTime") || last <= 0) return 1;
    if (unlockAllDays) return next;
    const std::int64_t claimedDay =
        dayNumber(parseSeconds(Preferences::getString("LastRewardTime")));
    if (today <= claimedDay) return 0;  // already claimed today (or the clock went back)
    // After a claim on day 100, day 101 continues the cycle, while day 102 or later has skipped a
    // whole day.
    if (today > claimedDay + 1 && resetOnMissedDay) return 1;
    return next;
}

std::optional<int> DailyRewardsService::rewardAmount(int day) const {
    if (day < 1 || day > static_cast<int>(rewards.size())) return std::nullopt;
    return rewards[static_cast<size_t>(day - 1)].reward;
}

int DailyRewardsService::claimPrize() {
    const int day = availableReward();
    if (day <= 0) return 0;
    // Persist first: a handler that fails or reloads cannot make the prize claimable twice.
    Preferences::setInt("LastReward", day);
    Preferences::setString("LastRewardTime", std::to_string(now() + debugOffset()));
    Preferences::setString(kClaimDayKey, std::to_string(dayNumber(now() + debugOffset())));
    Preferences::save();
    // Handlers run with the claim already stored, so availableReward called from one reflects it.
    onClaimPrize.invoke(day);
    return day;
}

std::string DailyRewardsService::lastSeenTimeKey() const {
    return "DailyRewardsLastSeen_" + std::to_string(instanceNumber);
}

std::vector<std::string> DailyRewardsService::preferenceKeys() const {
    return {"LastReward", "LastRewardTime", "DebugTime", lastSeenTimeKey()};
}

DailyRewardsService* DailyRewardsService::instance() {
    return firstInstance().get();
}

void DailyRewardsService::awake() {
    if (!firstInstance()) firstInstance() = this;
    Preferences::setString(lastSeenTimeKey(), std::to_string(now() + debugOffset()));
}

void DailyRewardsService::onDestroy() {
    // Instances that are already awake do not take over; instance() stays null until another one
    // wakes.
    if (firstInstance().get() == this) firstInstance() = nullptr;
}

}  // namespace engine

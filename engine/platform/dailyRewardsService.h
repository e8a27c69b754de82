// The daily-rewards package stand-in: a table of daily prizes claimed one per calendar day.
//
// Rules: the first claim is day 1. After a claim, the next day becomes available on the next
// calendar day (local time); after the last day the cycle starts again at day 1. Missing a whole
// day starts over at day 1 when `resetOnMissedDay` is set (the default), else the next day waits.
// `unlockAllDays` makes the next day available at once (a debug switch).
//
// State is kept in the preferences store under the package's own keys ("LastReward": the last
// day claimed, "LastRewardTime": when, in seconds since 1970 UTC, "DebugTime": a debug clock
// offset in seconds, and `lastSeenTimeKey()`), saved after every claim. A reset of the cycle
// deletes them; "DailyRewardsClaimDay", the calendar day of the last claim, outlives it, so a
// reset never makes the day already claimed claimable again. The clock is injectable.
// The first instance to wake becomes `instance()`; later ones keep working but are not it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace engine {

class DailyRewardsService : public Behaviour {
  public:
    struct Reward {
        std::string unit = "coins";
        int reward = 0;
    };

    std::vector<Reward> rewards;
    bool unlockAllDays = false;
    bool resetOnMissedDay = true;
    // A stable number from the scene data (not the per-run object id), used in the last-seen key.
    int instanceNumber = 1;

    // Raised on a successful claim with the 1-based day.
    Event<int> onClaimPrize;

    // The day that can be claimed now (1-based), or 0 when none.
    int availableReward() const;
    // The prize of a 1-based day; none outside the table.
    std::optional<int> rewardAmount(int day) const;
    // Claims the available day: raises onClaimPrize, persists, and returns the day (0: nothing).
    int claimPrize();
    int lastReward() const;

    // Seconds since 1970 UTC; the system clock unless set. Tests move days with it.
    using ClockFunction = std::function<std::int64_t()>;
    static void setClock(ClockFunction clock);
    static std::int64_t now();

    std::string lastSeenTimeKey() const;
    // Every preference key the package owns for this instance (what a progress reset deletes).
    std::vector<std::string> preferenceKeys() const;

    static DailyRewardsService* instance();

    void awake() override;
    void onDestroy() override;

  private:
    // Local calendar day number of a time.
    static std::int64_t dayNumber(std::int64_t seconds);
    std::int64_t debugOffset() const;
};

}  // namespace engine

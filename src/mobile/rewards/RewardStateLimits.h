// What a stored reward state may hold: far more than the game ever queues (a few presets, the
// daily rewards, gives made while no player exists), so only a damaged or hostile state reaches
// a bound. Every pass over the state then stays short, and so does the write after each change.
#pragma once

#include <cstddef>
#include <string>

#include "src/mobile/rewards/RewardTypes.h"

class RewardStateLimits {
  public:
    static constexpr std::size_t maxEntitlements = 4096;
    static constexpr std::size_t maxFlags = 4096;
    static constexpr std::size_t maxCompletedIds = 4096;
    // Each list of one entitlement: items, ranges, delivered keys, flags set on and off.
    static constexpr std::size_t maxListEntries = 64;

    // Cuts `state` down to the bounds, keeping the first entries of each list; says what was
    // cut (in the reward layer's words), empty when everything fit.
    static std::string trim(RewardState& state);
    // The older record of pending rewards becomes one entitlement: its items are cut to what an
    // entitlement's list holds, the first ones kept; says what was cut, empty when all fit.
    static std::string trim(PendingRewards& pending);
};

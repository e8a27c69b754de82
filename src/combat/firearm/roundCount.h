// Counts of rounds (a magazine, a reserve) added and taken without leaving the range of int:
// ammunition from pickups, scripts and loaded saves is summed on counters that a damaged save
// may have set near the largest int, and a wrapped count would lose every round.
#pragma once

#include <cmath>
#include <limits>

namespace roundCount {

inline int add(int count, int amount) {
    int sum = 0;
    if (!__builtin_add_overflow(count, amount, &sum)) return sum;
    return amount > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

inline int take(int count, int amount) {
    int difference = 0;
    if (!__builtin_sub_overflow(count, amount, &difference)) return difference;
    return amount > 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}

// Whole rounds of an amount given as a number by scene data or a script: truncated toward zero,
// held within int, and none for an amount that is not a number.
inline int fromAmount(float amount) {
    if (std::isnan(amount)) return 0;
    constexpr float largest = 2147483520.0f;  // the largest float below the largest int
    if (amount >= largest) return std::numeric_limits<int>::max();
    if (amount <= -largest) return std::numeric_limits<int>::min();
    return static_cast<int>(std::trunc(amount));
}

}  // namespace roundCount

// The float amounts a save section reads back (a skill's value, an item's durability, a price, a
// blend-shape weight, an option's slider): the game only writes numbers no further than a
// billion from 0, so anything else (not a number, infinite, 1e30) comes from a damaged or
// made-up file, and the section keeps the value it would have replaced, with a warning.
#pragma once

#include <charconv>
#include <cmath>
#include <string>

namespace savedAmount {

inline constexpr float largest = 1e9f;

inline bool isPossible(float value) {
    return std::isfinite(value) && std::fabs(value) <= largest;
}

// The shortest text that reads back as the same float ("nan", "-inf" for those).
inline std::string text(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace savedAmount

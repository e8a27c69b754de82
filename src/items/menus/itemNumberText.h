// Numbers as the item screens show them: the shortest text that reads back as the value, with
// '.' as the decimal point, so whole amounts show no decimals (150, 12.5).
#pragma once

#include <charconv>
#include <string>

inline std::string itemNumberText(float value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, written.ptr);
}

// Lower-case text for the name comparisons that ignore letter case (ASCII letters only, so the
// result is the same on every machine and locale).
#pragma once

#include <string>
#include <string_view>

inline std::string toLowerText(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

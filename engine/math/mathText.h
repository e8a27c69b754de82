#pragma once
// Locale-independent number text for the maths types: '.' decimal point, two decimals.
// Uses std::to_chars, which never looks at the C or C++ locale.

#include <charconv>
#include <initializer_list>
#include <string>

namespace engine::math_text {

/// A float with exactly two decimals ("1.50", "-0.25", "inf", "nan"). -0.00 prints as "0.00".
inline std::string fixed2(float v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof(buf), v, std::chars_format::fixed, 2);
    std::string s(buf, res.ptr);
    if (s == "-0.00") s = "0.00";
    return s;
}

/// "(a, b, c)" with two decimals each.
inline std::string tuple2(std::initializer_list<float> values) {
    std::string s = "(";
    bool first = true;
    for (float v : values) {
        if (!first) s += ", ";
        s += fixed2(v);
        first = false;
    }
    s += ")";
    return s;
}

}  // namespace engine::math_text

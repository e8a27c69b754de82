/*
 * Strips the library's tag from an exception's message, then escapes the rest byte by byte.
 */
#include "engine/io/jsonError.h"

#include <cstdio>

namespace engine {

std::string JsonError::describe(const std::exception& e) {
    std::string what = e.what();
    // The rfind at position 0 is a prefix test, so other messages containing "] " stay whole.
    if (const auto close = what.find("] "); what.rfind("[json.", 0) == 0 && close != what.npos)
        what.erase(0, close + 2);
    std::string out;
    for (const char c : what) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7f) {
            out.push_back(c);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", u);
            out += hex;
        }
    }
    return out;
}

}  // namespace engine

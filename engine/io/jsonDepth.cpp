/*
 * Measures bracket nesting in one pass with a few counters and no recursion, so the depth of the
 * text cannot exhaust the stack.
 */
#include "engine/io/jsonDepth.h"

namespace engine {

int JsonDepth::of(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closer at depth 0 is ignored; a negative depth would hide later nesting.
            --depth;
        }
    }
    return deepest;
}

std::string JsonDepth::check(std::string_view text, int limit) {
    if (of(text) <= limit) return {};
    return "values are nested deeper than " + std::to_string(limit) + " levels";
}

std::string JsonDepth::shorten(std::string value, std::size_t limit) {
    if (value.size() <= limit) return value;
    // The marker comes on top of the limit: "abcdef" with limit 4 gives "abcd...", 7 bytes.
    value.resize(limit);
    return value + "...";
}

}  // namespace engine

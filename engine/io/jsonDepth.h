// Nesting depth of JSON text, found without parsing it: deep nesting makes the JSON library
// recurse (when printing, copying and destroying values), so readers refuse it first.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class JsonDepth {
  public:
    // The deepest nesting of arrays and objects in `text`, counting the top level as 1. Text
    // inside strings is skipped; the text need not be valid JSON.
    static int of(std::string_view text);

    // The warning reason for text nested deeper than `limit`, empty when it is within it.
    static std::string check(std::string_view text, int limit);

    // `value` shortened to at most `limit` bytes, marked with "..." when shortened.
    static std::string shorten(std::string value, std::size_t limit);
};

}  // namespace engine

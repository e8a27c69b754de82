// UTF-8 <-> code points for widgets that edit text by character. Malformed bytes decode to
// U+FFFD, so editing never splits or loses the valid characters around them.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Utf8Text {
  public:
    static std::u32string decode(std::string_view text);
    static std::string encode(std::u32string_view text);
    static std::string encode(char32_t c) { return encode(std::u32string_view(&c, 1)); }
};

}  // namespace engine

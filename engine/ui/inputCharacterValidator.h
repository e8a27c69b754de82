// Which characters an input field's content type accepts at a position, and how it changes
// them (names get capitals at word starts). Used for typed characters and for text set by code.
#pragma once

#include <string>

namespace engine {

enum class InputContentType {
    Standard,
    IntegerNumber,  // digits, one leading '-'
    DecimalNumber,  // digits, one leading '-', one '.'
    Alphanumeric,   // ASCII letters and digits
    Name,           // letters, single spaces and apostrophes inside; words capitalised
    EmailAddress,   // letters, digits, one '@', the other address characters, no ".."
    Password,       // any character, shown masked
    Pin,            // digits, shown masked
};

class InputCharacterValidator {
  public:
    // The character to insert for `c` typed at `pos` (code points) into `text`; 0 refuses it.
    static char32_t validate(InputContentType type, const std::u32string& text, int pos,
                             char32_t c);
};

}  // namespace engine

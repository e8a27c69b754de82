/*
 * Decides for one character at a time whether it may enter a text, and in what form. validate
 * clamps the position and picks a rule function by content type; that function looks at the text
 * around the insertion point and returns the character to insert, perhaps with its case changed,
 * or 0. No state is kept between calls, so a caller that filters a whole string has to pass the
 * text accepted so far.
 */
#include "engine/ui/inputCharacterValidator.h"

namespace engine {
namespace {

bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool isAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
// Letters beyond ASCII are accepted as letters (no case change).
bool isLetter(char32_t c) {
    return isAsciiLetter(c) || c >= 0xC0;
}
char32_t toUpper(char32_t c) {
    return c >= U'a' && c <= U'z' ? c - 32 : c;
}
char32_t toLower(char32_t c) {
    return c >= U'A' && c <= U'Z' ? c + 32 : c;
}

bool contains(const std::u32string& s, char32_t c) {
    return s.find(c) != std::u32string::npos;
}

// In "-5" a digit at position 0 is refused, as it would push the minus inside the number; in "5" a
// minus at position 0 is accepted and gives "-5".
char32_t number(const std::u32string& text, int pos, char32_t c, bool allowMinus, bool decimal) {
    const bool leadingMinus = !text.empty() && text[0] == U'-';
    // Nothing goes before a leading minus.
    if (pos == 0 && leadingMinus) return 0;
    if (isDigit(c)) return c;
    if (c == U'-' && allowMinus && pos == 0) return c;
    if (c == U'.' && decimal && !contains(text, U'.')) return c;
    return 0;
}

char32_t name(const std::u32string& text, int pos, char32_t c) {
    // The start of the text counts as following a space, so the first letter is capitalised. An
    // apostrophe does not start a word: typing "o'NEIL" gives "O'neil".
    const char32_t before = pos > 0 ? text[pos - 1] : U' ';
    const char32_t after = pos < static_cast<int>(text.size()) ? text[pos] : U'\0';
    if (isLetter(c)) return before == U' ' ? toUpper(c) : toLower(c);
    if (c == U' ') return pos > 0 && before != U' ' && after != U' ' ? c : 0;
    if (c == U'\'')
        return pos > 0 && before != U' ' && before != U'\'' && after != U'\'' && after != U' ' ? c
                                                                                               : 0;
    return 0;
}

char32_t email(const std::u32string& text, int pos, char32_t c) {
    if (isAsciiLetter(c) || isDigit(c)) return c;
    if (c == U'@') return contains(text, U'@') ? 0 : c;
    if (c == U'.') {
        const char32_t before = pos > 0 ? text[pos - 1] : U'\0';
        const char32_t after = pos < static_cast<int>(text.size()) ? text[pos] : U'\0';
        // Both neighbours are checked, since the insertion can be in mid-text: in "a.b" a second
        // dot is refused at 1 and at 2. At the end `after` is 0, so "a." can be typed on the way
        // to "a.b".
        return pos > 0 && before != U'.' && after != U'.' ? c : 0;
    }
    static const std::u32string others = U"!#$%&'*+-/=?^_`{|}~";
    return contains(others, c) ? c : 0;
}

}  // namespace

char32_t InputCharacterValidator::validate(InputContentType type, const std::u32string& text,
                                           int pos, char32_t c) {
    // The rule functions read text[pos - 1] and text[pos] relying on this range.
    if (pos < 0) pos = 0;
    if (pos > static_cast<int>(text.size())) pos = static_cast<int>(text.size());
    switch (type) {
        case InputContentType::Standard:
        case InputContentType::Password:
            return c;
        case InputContentType::IntegerNumber:
            return number(text, pos, c, true, false);
        case InputContentType::DecimalNumber:
            return number(text, pos, c, true, true);
        case InputContentType::Pin:
            return number(text, pos, c, false, false);
        case InputContentType::Alphanumeric:
            return isAsciiLetter(c) || isDigit(c) ? c : 0;
        case InputContentType::Name:
            return name(text, pos, c);
        case InputContentType::EmailAddress:
            return email(text, pos, c);
    }
    return 0;
}

}  // namespace engine

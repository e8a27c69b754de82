/*
 * Converts between UTF-8 and code points with a hand-written loop in each direction. Decoding
 * reads the length from the lead byte, then folds in six bits per following byte; encoding picks
 * the length from the size of the code point.
 */
#include "engine/ui/utf8Text.h"

namespace engine {

std::u32string Utf8Text::decode(std::string_view s) {
    std::u32string out;
    // Each code point uses up at least one byte, so the byte count is enough room.
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = b < 0x80           ? 0
                    : (b >> 5) == 0x6  ? 1
                    : (b >> 4) == 0xE  ? 2
                    : (b >> 3) == 0x1E ? 3
                                       : -1;
        // The last byte needed is at i + extra, so a sequence cut off by the end of the text is
        // caught before it is read.
        if (extra < 0 || (extra > 0 && i + extra >= s.size())) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte: masks 0x1F, 0x0F and 0x07 for one, two and
        // three extra bytes.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // E2 82 AC goes 0x2, 0x82, 0x20AC.
            c = (c << 6) | (next & 0x3F);
        }
        if (!ok || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(U'\uFFFD');
            // Moves on by one byte, not the whole announced length, so a valid character right
            // after a broken lead byte is still read.
            ++i;
            continue;
        }
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

std::string Utf8Text::encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        // Surrogates and values past the Unicode range have no UTF-8 form.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = U'\uFFFD';
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace engine

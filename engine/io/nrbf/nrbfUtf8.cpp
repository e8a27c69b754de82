/*
 * Checks and repairs UTF-8 text and converts single UTF-16 code units to and from it. Validation,
 * repair and decoding share sequenceLength, so they agree on which bytes are well-formed.
 */
#include "engine/io/nrbf/nrbfUtf8.h"

namespace engine::nrbf::utf8 {

namespace {

// Length of the well-formed sequence at `p` (1..4), or 0 when it is ill-formed.
std::size_t sequenceLength(const unsigned char* p, std::size_t left) {
    // Read without a check, so `left` must be at least 1; the loops and decodeCodeUnit see to
    // that.
    unsigned char c = p[0];
    if (c < 0x80) return 1;
    // The bound is tested before the byte is read, so a sequence cut off by the end counts as
    // ill-formed.
    auto cont = [&](std::size_t i) { return i < left && (p[i] & 0xC0) == 0x80; };
    if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (left < 2) return 0;
        unsigned char c1 = p[1];
        if (c == 0xE0 && c1 < 0xA0) return 0;   // overlong
        if (c == 0xED && c1 >= 0xA0) return 0;  // surrogate
        return cont(1) && cont(2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (left < 2) return 0;
        unsigned char c1 = p[1];
        // Below 0x90 the sequence would be overlong; after 0xF4, 0x90 and up would pass U+10FFFF.
        if (c == 0xF0 && c1 < 0x90) return 0;
        if (c == 0xF4 && c1 >= 0x90) return 0;
        return cont(1) && cont(2) && cont(3) ? 4 : 0;
    }
    return 0;
}

}  // namespace

bool isValid(std::string_view text) {
    auto p = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        std::size_t len = sequenceLength(p + i, n - i);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

std::string sanitize(std::string_view text) {
    if (isValid(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    auto p = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        std::size_t len = sequenceLength(p + i, n - i);
        if (len == 0) {
            out += "\xEF\xBF\xBD";
            // Only one byte is skipped, so a valid character right after a bad byte is kept. A
            // cut-off E2 82 becomes two replacement characters.
            ++i;
        } else {
            out.append(text.data() + i, len);
            i += len;
        }
    }
    return out;
}

void appendCodeUnit(std::string& out, char16_t unit) {
    unsigned u = unit;
    // Units are converted one by one, so a surrogate pair passed as two calls becomes two U+FFFD.
    if (u >= 0xD800 && u <= 0xDFFF) u = 0xFFFD;
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        // For example, 0x20AC is written as E2 82 AC.
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

std::size_t decodeCodeUnit(const std::uint8_t* data, std::size_t size, char16_t& out) {
    if (size == 0) return 0;
    std::size_t len = sequenceLength(data, size);
    if (len == 1) {
        out = data[0];
    } else if (len == 2) {
        out = static_cast<char16_t>(((data[0] & 0x1F) << 6) | (data[1] & 0x3F));
    } else if (len == 3) {
        out = static_cast<char16_t>(((data[0] & 0x0F) << 12) | ((data[1] & 0x3F) << 6) |
                                    (data[2] & 0x3F));
    } else {
        // `out` is not set here.
        return 0;  // ill-formed, or a four-byte sequence that needs two code units
    }
    return len;
}

}  // namespace engine::nrbf::utf8

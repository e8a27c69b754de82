#include "engine/render/jpegStructure.h"

#include <array>
#include <cstddef>

namespace engine::image_codec {

namespace {

struct Component {
    std::size_t id = 0;
    std::size_t quantization = 0;
    bool started = false;  // a scan has decoded it (in a progressive file: its first DC scan)
};

// What the walk has seen so far. Tables may be defined and redefined anywhere before the scan
// that uses them, as the decoder reads them.
struct Walk {
    std::span<const std::uint8_t> b;
    std::string& error;
    std::array<bool, 4> quantization{};
    std::array<bool, 4> dc{};
    std::array<bool, 4> ac{};
    bool framed = false;
    bool progressive = false;
    std::size_t componentCount = 0;
    std::array<Component, 4> components{};

    // Past the end the decoder reads zeros.
    std::size_t at(std::size_t k) const { return k < b.size() ? b[k] : 0; }

    bool fail(const char* reason) {
        error = std::string("Corrupt JPEG: ") + reason;
        return false;
    }

    // DQT: entries of a precision byte and 64 values of 8 or 16 bits.
    bool quantizationTables(std::size_t from, std::size_t length) {
        std::size_t t = from + 2;
        const std::size_t end = from + length;
        while (t < end) {
            const std::size_t q = at(t);
            if (q >> 4 > 1 || (q & 15) > 3) return fail("bad DQT table");
            // Tables of 16-bit steps belong to pictures of 12-bit samples, which the decoder
            // does not read; with 8-bit samples its product of a DC value and such a step
            // overflows within two blocks.
            if (q >> 4) return fail("a 16-bit quantization table in a picture of 8-bit samples");
            quantization[q & 15] = true;
            t += q >> 4 ? 129 : 65;
        }
        return t == end || fail("bad DQT length");
    }

    // DHT: entries of a class and number, 16 counts and the codes' values.
    bool huffmanTables(std::size_t from, std::size_t length) {
        std::size_t t = from + 2;
        const std::size_t end = from + length;
        while (t < end) {
            const std::size_t q = at(t);
            if (q >> 4 > 1 || (q & 15) > 3) return fail("bad DHT header");
            std::size_t codes = 0;
            for (std::size_t k = 1; k <= 16; ++k) codes += at(t + k);
            if (codes > 256) return fail("bad DHT header");
            (q >> 4 ? ac : dc)[q & 15] = true;
            t += 17 + codes;
        }
        return t == end || fail("bad DHT length");
    }

    // SOF0, SOF1, SOF2: the components with their quantization tables. Only the first frame
    // counts: the decoder refuses a second.
    bool frame(std::size_t from, bool isProgressive) {
        if (framed) return true;
        framed = true;
        progressive = isProgressive;
        componentCount = at(from + 7);
        if (componentCount < 1 || componentCount > 4) return fail("bad component count");
        for (std::size_t c = 0; c < componentCount; ++c) {
            components[c].id = at(from + 8 + 3 * c);
            components[c].quantization = at(from + 10 + 3 * c);
            if (components[c].quantization > 3) return fail("bad TQ");
        }
        return true;
    }

    // SOS: every table the scan's decoding reads must be defined by now.
    bool scan(std::size_t from, std::size_t length) {
        if (!framed) return fail("a scan comes before the frame");
        const std::size_t count = at(from + 2);
        if (count < 1 || count > componentCount || length != 6 + 2 * count) return fail("bad SOS");
        const std::size_t spectralStart = at(from + 3 + 2 * count);
        const std::size_t approximationHigh = at(from + 5 + 2 * count) >> 4;
        for (std::size_t s = 0; s < count; ++s) {
            const std::size_t id = at(from + 3 + 2 * s);
            const std::size_t tables = at(from + 4 + 2 * s);
            const std::size_t dcTable = tables >> 4, acTable = tables & 15;
            // The decoder takes the first component of the frame with the id.
            std::size_t c = 0;
            while (c < componentCount && components[c].id != id) ++c;
            if (c == componentCount) return fail("a scan names a component the frame lacks");
            if (dcTable > 3 || acTable > 3) return fail("bad SOS table");
            Component& component = components[c];
            if (!quantization[component.quantization])
                return fail("a component's quantization table is not defined");
            bool needsDc = true, needsAc = true;
            if (progressive) {
                // A DC scan (interleaved scans are DC scans) reads the DC table on its first
                // pass only; an AC scan reads the AC table. Both refine coefficients that the
                // component's first DC scan must have cleared.
                const bool dcScan = count > 1 || spectralStart == 0;
                const bool first = dcScan && approximationHigh == 0;
                if (!first && !component.started)
                    return fail("a scan refines a component no DC scan started");
                needsDc = first;
                needsAc = !dcScan;
            }
            if (needsDc && !dc[dcTable]) return fail("a scan uses a DC Huffman table not defined");
            if (needsAc && !ac[acTable]) return fail("a scan uses an AC Huffman table not defined");
            component.started = true;
        }
        return true;
    }

    bool finished() {
        for (std::size_t c = 0; c < componentCount; ++c)
            if (!components[c].started) return fail("a component is in no scan");
        return true;
    }

    bool run() {
        const std::size_t n = b.size();
        std::size_t i = 2;
        while (i < n) {
            if (b[i] != 0xFF) {
                ++i;  // entropy-coded data, or bytes between segments the decoder skips too
                continue;
            }
            while (i < n && b[i] == 0xFF) ++i;  // fill bytes
            if (i >= n) break;
            const std::uint8_t marker = b[i++];
            // Stuffed bytes, restart marks and markers without a length.
            if (marker == 0x00 || marker == 0x01 || marker == 0xD8 ||
                (marker >= 0xD0 && marker <= 0xD7))
                continue;
            if (marker == 0xD9) return !framed || finished();  // end of image
            const std::size_t length = at(i) << 8 | at(i + 1);
            if (length < 2) return fail("bad segment length");
            bool sound = true;
            if (marker == 0xDB) sound = quantizationTables(i, length);
            if (marker == 0xC4) sound = huffmanTables(i, length);
            if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2)
                sound = frame(i, marker == 0xC2);
            if (marker == 0xDA) sound = scan(i, length);
            if (!sound) return false;
            i += length;
        }
        // Without its end-of-image marker the decoder refuses the file itself.
        return true;
    }
};

}  // namespace

bool jpegStructureSound(std::span<const std::uint8_t> bytes, std::string& error) {
    return Walk{bytes, error}.run();
}

bool jpegFrameSize(std::span<const std::uint8_t> head, int& width, int& height,
                   std::string& error) {
    const std::size_t n = head.size();
    std::size_t i = 2;
    while (i + 1 < n) {
        if (head[i] != 0xFF) {
            ++i;  // bytes between segments, which the decoder skips too
            continue;
        }
        while (i < n && head[i] == 0xFF) ++i;  // fill bytes
        if (i + 2 >= n) break;
        const std::uint8_t marker = head[i++];
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // no length
        if (marker == 0xD9 || marker == 0xDA) {
            error = "Corrupt JPEG: no frame header before the picture's data";
            return false;
        }
        const std::size_t length = std::size_t(head[i]) << 8 | head[i + 1];
        if (length < 2) {
            error = "Corrupt JPEG: bad segment length";
            return false;
        }
        // Every start-of-frame marker but the Huffman and arithmetic tables' (C4, CC) and the
        // reserved C8: the precision, then the height and the width.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) {
            if (i + 7 > n) break;
            height = head[i + 3] << 8 | head[i + 4];
            width = head[i + 5] << 8 | head[i + 6];
            return true;
        }
        i += length;
    }
    error =
        "the JPEG's frame header is not within its first " + std::to_string(head.size()) + " bytes";
    return false;
}

}  // namespace engine::image_codec

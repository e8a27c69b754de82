#include "engine/render/jpegDcRange.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

namespace engine::image_codec {

namespace {

constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();

constexpr int kFastBits = 9;

// A Huffman table as the decoder builds it: each code's length and bits in canonical order,
// for each length the largest code + 1 (shifted to 16 bits) and the offset from a code to its
// value's index, and the lookup of codes of up to 9 bits, with the one for AC codes whose
// value's bits fit beside them (which the decoder takes in one step, without checking that the
// bits are there).
struct Huffman {
    std::array<std::uint8_t, 257> size{};
    std::array<std::uint16_t, 256> code{};
    std::array<std::uint8_t, 256> values{};
    std::array<std::uint32_t, 18> maxcode{};
    std::array<int, 17> delta{};
    std::array<std::uint8_t, 1 << kFastBits> fast{};
    std::array<std::int16_t, 1 << kFastBits> fastAc{};

    // False where the decoder refuses the lengths too.
    bool build(const std::array<int, 16>& counts) {
        int k = 0;
        for (int i = 0; i < 16; ++i)
            for (int j = 0; j < counts[std::size_t(i)]; ++j)
                size[std::size_t(k++)] = std::uint8_t(i + 1);
        size[std::size_t(k)] = 0;
        unsigned next = 0;
        k = 0;
        for (int j = 1; j <= 16; ++j) {
            delta[std::size_t(j)] = k - int(next);
            if (size[std::size_t(k)] == j) {
                while (size[std::size_t(k)] == j) code[std::size_t(k++)] = std::uint16_t(next++);
                if (next - 1 >= (1u << j)) return false;
            }
            maxcode[std::size_t(j)] = next << (16 - j);
            next <<= 1;
        }
        maxcode[17] = 0xffffffff;
        fast.fill(255);
        for (int i = 0; i < k; ++i) {
            const int s = size[std::size_t(i)];
            if (s > kFastBits) continue;
            const int c = code[std::size_t(i)] << (kFastBits - s);
            for (int j = 0; j < 1 << (kFastBits - s); ++j)
                fast[std::size_t(c + j)] = std::uint8_t(i);
        }
        for (int i = 0; i < 1 << kFastBits; ++i) {
            fastAc[std::size_t(i)] = 0;
            const int f = fast[std::size_t(i)];
            if (f == 255) continue;
            const int rs = values[std::size_t(f)], run = (rs >> 4) & 15, magbits = rs & 15;
            const int len = size[std::size_t(f)];
            if (!magbits || len + magbits > kFastBits) continue;
            int v = ((i << len) & ((1 << kFastBits) - 1)) >> (kFastBits - magbits);
            const int m = 1 << (magbits - 1);
            if (v < m) v += int(~0U << magbits) + 1;
            if (v >= -128 && v <= 127)
                fastAc[std::size_t(i)] = std::int16_t(v * 256 + run * 16 + len + magbits);
        }
        return true;
    }
};

struct Component {
    int id = 0, h = 1, v = 1, tq = 0;
    int x = 0, y = 0;  // its samples across and down
    int hd = 0, ha = 0;
    std::int64_t dc = 0;
};

// The decoder's bit reader over the entropy-coded data: 32 bits kept, filled a byte at a
// time, a stuffed 0xFF 0x00 read as 0xFF; at a marker (or the data's end) it stops reading and
// goes on with zeros.
struct Bits {
    std::span<const std::uint8_t> b;
    std::size_t at = 0;
    std::uint32_t buffer = 0;
    int count = 0;
    bool nomore = false;
    int marker = -1;

    int next() { return at < b.size() ? b[at++] : 0; }
    void grow() {
        do {
            unsigned byte = nomore ? 0 : unsigned(next());
            if (byte == 0xFF) {
                int c = next();
                while (c == 0xFF) c = next();
                if (c != 0) {
                    marker = c;
                    nomore = true;
                    return;
                }
            }
            // Past a marker the bytes are zeros (a count driven below 0 only happens there).
            if (24 - count < 32) buffer |= byte << (24 - count);
            count += 8;
        } while (count <= 24);
    }
    void reset() {
        buffer = 0;
        count = 0;
        nomore = false;
        marker = -1;
    }
    // A value's index in the table, or -1 where the decoder finds no code.
    int decode(const Huffman& h) {
        if (count < 16) grow();
        const int f = h.fast[(buffer >> (32 - kFastBits)) & ((1u << kFastBits) - 1)];
        if (f < 255) {
            const int s = h.size[std::size_t(f)];
            if (s > count) return -1;
            buffer <<= s;
            count -= s;
            return h.values[std::size_t(f)];
        }
        const std::uint32_t top = buffer >> 16;
        int k = kFastBits + 1;
        while (k <= 16 && top >= h.maxcode[std::size_t(k)]) ++k;
        if (k == 17 || k > count) return -1;
        const int c = int((buffer >> (32 - k)) & ((1u << k) - 1)) + h.delta[std::size_t(k)];
        if (c < 0 || c > 255) return -1;
        count -= k;
        buffer <<= k;
        return h.values[std::size_t(c)];
    }
    // The signed value of the next n bits, as the decoder extends it.
    int receive(int n) {
        if (count < n) grow();
        const bool negative = (buffer >> 31) == 0;
        const std::uint32_t k = (buffer << n) | (buffer >> ((32 - n) & 31));
        const std::uint32_t mask = (1u << n) - 1;
        buffer = k & ~mask;
        count -= n;
        const int value = int(k & mask);
        return negative ? value - int(mask) : value;
    }
};

struct Walk {
    std::span<const std::uint8_t> b;
    std::string& error;
    std::size_t at = 2;
    std::array<int, 4> dcStep{};
    std::array<Huffman, 4> dcTables{}, acTables{};
    std::array<Component, 4> components{};
    int componentCount = 0;
    int width = 0, height = 0, hMax = 1, vMax = 1;
    bool framed = false, progressive = false;
    int restartInterval = 0;

    int byteAt(std::size_t k) const { return k < b.size() ? b[k] : 0; }
    int word(std::size_t k) const { return byteAt(k) << 8 | byteAt(k + 1); }

    bool overflow() {
        error = "Corrupt JPEG: a DC coefficient past what the decoder can hold";
        return false;
    }

    // DQT or DHT; false where the decoder refuses a table's code lengths.
    bool tables(std::size_t from, std::size_t end, bool huffman) {
        std::size_t t = from;
        while (t < end) {
            const int q = byteAt(t);
            if (!huffman) {
                if (q >> 4 == 0 && (q & 15) < 4) dcStep[std::size_t(q & 15)] = byteAt(t + 1);
                t += q >> 4 ? 129 : 65;
                continue;
            }
            std::array<int, 16> counts{};
            int total = 0;
            for (int k = 0; k < 16; ++k) total += counts[std::size_t(k)] = byteAt(t + 1 + k);
            if ((q >> 4) > 1 || (q & 15) > 3 || total > 256) return true;
            Huffman& h = (q >> 4 ? acTables : dcTables)[std::size_t(q & 15)];
            h = Huffman{};
            for (int k = 0; k < total; ++k)
                h.values[std::size_t(k)] = std::uint8_t(byteAt(t + 17 + std::size_t(k)));
            if (!h.build(counts)) return false;
            t += 17 + std::size_t(total);
        }
        return true;
    }

    // The decoder's frame: false where it refuses the frame itself.
    bool frame(std::size_t from, bool isProgressive) {
        if (framed) return false;
        framed = true;
        progressive = isProgressive;
        height = word(from + 3);
        width = word(from + 5);
        componentCount = byteAt(from + 7);
        if (width <= 0 || height <= 0 || componentCount < 1 || componentCount > 4) return false;
        for (int c = 0; c < componentCount; ++c) {
            Component& k = components[std::size_t(c)];
            k.id = byteAt(from + 8 + 3 * std::size_t(c));
            k.h = byteAt(from + 9 + 3 * std::size_t(c)) >> 4;
            k.v = byteAt(from + 9 + 3 * std::size_t(c)) & 15;
            k.tq = byteAt(from + 10 + 3 * std::size_t(c));
            if (k.h < 1 || k.h > 4 || k.v < 1 || k.v > 4 || k.tq > 3) return false;
            hMax = std::max(hMax, k.h);
            vMax = std::max(vMax, k.v);
        }
        for (int c = 0; c < componentCount; ++c) {
            Component& k = components[std::size_t(c)];
            k.x = (width * k.h + hMax - 1) / hMax;
            k.y = (height * k.v + vMax - 1) / vMax;
        }
        return true;
    }

    // One block's DC value (and, in a sequential file, its AC codes passed over); false on an
    // overflow, with `stopped` set where the decoder stops with an error.
    bool block(Bits& bits, Component& c, int shift, bool withAc, bool& stopped) {
        if (bits.count < 16) bits.grow();
        const int t = bits.decode(dcTables[std::size_t(c.hd)]);
        if (t < 0 || t > 15) {
            stopped = true;
            return true;
        }
        c.dc += t ? bits.receive(t) : 0;
        const std::int64_t product =
            withAc ? c.dc * dcStep[std::size_t(c.tq)] : c.dc * (1 << shift);
        if (c.dc > kIntMax || c.dc < kIntMin || product > kIntMax || product < kIntMin)
            return overflow();
        if (!withAc) return true;
        const Huffman& ac = acTables[std::size_t(c.ha)];
        for (int k = 1; k < 64;) {
            if (bits.count < 16) bits.grow();
            const int quick =
                ac.fastAc[(bits.buffer >> (32 - kFastBits)) & ((1u << kFastBits) - 1)];
            if (quick) {
                k += ((quick >> 4) & 15) + 1;
                bits.buffer <<= quick & 15;
                bits.count -= quick & 15;
                continue;
            }
            const int rs = bits.decode(ac);
            if (rs < 0) {
                stopped = true;
                return true;
            }
            const int s = rs & 15, r = rs >> 4;
            if (s == 0) {
                if (rs != 0xF0) break;
                k += 16;
            } else {
                k += r + 1;
                bits.receive(s);
            }
        }
        return true;
    }

    // SOS: the scan's blocks in the decoder's order, restarts included; afterwards `at` is
    // where the decoder goes on looking for the next marker.
    bool scan(std::size_t from, std::size_t length) {
        const int count = byteAt(from + 2);
        if (!framed || count < 1 || count > componentCount) return true;
        std::array<Component*, 4> order{};
        for (int s = 0; s < count; ++s) {
            const int id = byteAt(from + 3 + 2 * std::size_t(s));
            Component* found = nullptr;
            for (int c = 0; c < componentCount && !found; ++c)
                if (components[std::size_t(c)].id == id) found = &components[std::size_t(c)];
            if (!found) return true;
            found->hd = byteAt(from + 4 + 2 * std::size_t(s)) >> 4;
            found->ha = byteAt(from + 4 + 2 * std::size_t(s)) & 15;
            if (found->hd > 3 || found->ha > 3) return true;
            order[std::size_t(s)] = found;
        }
        const int spectralStart = byteAt(from + 3 + 2 * std::size_t(count));
        const int approximation = byteAt(from + 5 + 2 * std::size_t(count));
        const int shift = approximation & 15;
        at = from + length;
        // Only a sequential scan and a progressive file's first DC scan change DC values.
        const bool dcFirst = progressive && spectralStart == 0 && (approximation >> 4) == 0;
        if (progressive && !dcFirst) return true;
        Bits bits{b, at};
        for (int s = 0; s < count; ++s) order[std::size_t(s)]->dc = 0;
        int todo = restartInterval ? restartInterval : std::numeric_limits<int>::max();
        bool stopped = false;
        // After each restart interval: a restart marker resets the reader and the DC values;
        // anything else ends the scan, as in the decoder.
        const auto restart = [&]() {
            if (--todo > 0) return true;
            if (bits.count < 24) bits.grow();
            if (bits.marker < 0xD0 || bits.marker > 0xD7) return false;
            bits.reset();
            for (int s = 0; s < count; ++s) order[std::size_t(s)]->dc = 0;
            todo = restartInterval ? restartInterval : std::numeric_limits<int>::max();
            return true;
        };
        if (count == 1) {
            Component& c = *order[0];
            const int w = (c.x + 7) >> 3, h = (c.y + 7) >> 3;
            for (int j = 0; j < h && !stopped; ++j)
                for (int i = 0; i < w && !stopped; ++i) {
                    if (!block(bits, c, shift, !progressive, stopped)) return false;
                    if (!stopped && !restart()) stopped = true;
                }
        } else {
            const int mcuX = (width + hMax * 8 - 1) / (hMax * 8);
            const int mcuY = (height + vMax * 8 - 1) / (vMax * 8);
            for (int j = 0; j < mcuY && !stopped; ++j)
                for (int i = 0; i < mcuX && !stopped; ++i) {
                    for (int s = 0; s < count && !stopped; ++s) {
                        Component& c = *order[std::size_t(s)];
                        for (int y = 0; y < c.v && !stopped; ++y)
                            for (int x = 0; x < c.h && !stopped; ++x)
                                if (!block(bits, c, shift, !progressive, stopped)) return false;
                    }
                    if (!stopped && !restart()) stopped = true;
                }
        }
        // The decoder looks for the next marker from where its reader stopped.
        at = bits.marker >= 0 ? bits.at - 2 : bits.at;
        return true;
    }

    bool run() {
        const std::size_t n = b.size();
        while (at < n) {
            if (b[at] != 0xFF) {
                ++at;
                continue;
            }
            while (at < n && b[at] == 0xFF) ++at;
            if (at >= n) break;
            const int marker = b[at++];
            if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;
            if (marker == 0xD9) return true;
            const std::size_t length = std::size_t(word(at));
            if (length < 2) return true;
            if ((marker == 0xDB || marker == 0xC4) && !tables(at + 2, at + length, marker == 0xC4))
                return true;
            if (marker == 0xDD) restartInterval = word(at + 2);
            if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
                if (!frame(at, marker == 0xC2)) return true;
            } else if (!framed && marker >= 0xC3 && marker <= 0xCF && marker != 0xC4 &&
                       marker != 0xC8 && marker != 0xCC) {
                // A frame the decoder does not read (lossless, arithmetic-coded) ends its
                // header with an error; a frame after it is not the one the size was taken from.
                return true;
            }
            if (marker == 0xDA) {
                if (!scan(at, length)) return false;
                continue;
            }
            at += length;
        }
        return true;
    }
};

}  // namespace

bool jpegDcValuesFit(std::span<const std::uint8_t> bytes, std::string& error) {
    return Walk{bytes, error}.run();
}

}  // namespace engine::image_codec

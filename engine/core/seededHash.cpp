/*
 * Folds text eight bytes at a time into a state seeded from the process key, then mixes it down to
 * 64 bits. The state is local to each call; the key is shared and fixed once drawn. Hashes
 * therefore agree within one run but must not be kept for another.
 */
#include "engine/core/seededHash.h"

#include <array>
#include <random>

namespace engine {

namespace {

// The process's key: 128 bits from the system's random source, drawn on first use.
const std::array<std::uint64_t, 2>& processKey() {
    static const std::array<std::uint64_t, 2> key = [] {
        std::random_device random;
        std::array<std::uint64_t, 2> k{};
        // Two 32-bit draws fill each word; the shift binds before the xor.
        for (std::uint64_t& word : k)
            word = std::uint64_t{random()} << 32 ^ std::uint64_t{random()};
        return k;
    }();
    return key;
}

// Needs b from 1 to 63: at 0 or 64 one shift would be by 64, which is undefined.
constexpr std::uint64_t rotl(std::uint64_t x, int b) {
    return x << b | x >> (64 - b);
}

struct State {
    std::uint64_t v0, v1, v2, v3;

    void round() {
        v0 += v1;
        v1 = rotl(v1, 13);
        v1 ^= v0;
        v0 = rotl(v0, 32);
        v2 += v3;
        v3 = rotl(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = rotl(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = rotl(v1, 17);
        v1 ^= v2;
        v2 = rotl(v2, 32);
    }
    // One compression round per word, three to finish: SipHash-1-3.
    void word(std::uint64_t m) {
        v3 ^= m;
        round();
        v0 ^= m;
    }
};

// Eight bytes as a little-endian word, whatever the machine's order.
std::uint64_t littleEndian(const unsigned char* p, std::size_t count) {
    std::uint64_t m = 0;
    for (std::size_t i = 0; i < count; ++i) m |= std::uint64_t{p[i]} << (8 * i);
    return m;
}

}  // namespace

std::uint64_t SeededHash::of(std::string_view bytes) {
    const auto& [k0, k1] = processKey();
    State s{0x736f6d6570736575ULL ^ k0, 0x646f72616e646f6dULL ^ k1, 0x6c7967656e657261ULL ^ k0,
            0x7465646279746573ULL ^ k1};
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t whole = bytes.size() / 8 * 8;
    for (std::size_t i = 0; i < whole; i += 8) s.word(littleEndian(p + i, 8));
    // Runs even with no bytes left over. The tail is at most 7 bytes, leaving the top byte for the
    // length modulo 256: 11 bytes give three tail bytes and 11 on top.
    s.word(littleEndian(p + whole, bytes.size() - whole) |
           std::uint64_t{static_cast<unsigned char>(bytes.size())} << 56);
    s.v2 ^= 0xff;
    for (int i = 0; i < 3; ++i) s.round();
    return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

}  // namespace engine

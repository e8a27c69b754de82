// Little-endian loads and stores of numbers in byte buffers, whatever the host's byte order,
// and without alignment requirements: the binary formats we read and write (save files,
// navigation meshes) are little-endian, and their fields sit at any offset.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace engine::byteOrder {

namespace detail {

template <class U>
constexpr U swapBytes(U v) {
    U out = 0;
    for (std::size_t i = 0; i < sizeof(U); ++i) {
        out = static_cast<U>((out << 8) | (v & 0xff));
        v = static_cast<U>(v >> 8);
    }
    return out;
}

template <std::size_t N>
struct UnsignedOf;
template <>
struct UnsignedOf<1> {
    using type = std::uint8_t;
};
template <>
struct UnsignedOf<2> {
    using type = std::uint16_t;
};
template <>
struct UnsignedOf<4> {
    using type = std::uint32_t;
};
template <>
struct UnsignedOf<8> {
    using type = std::uint64_t;
};

}  // namespace detail

// The first `size` bytes at `p` (1 to 8) as a little-endian unsigned number.
inline std::uint64_t loadLittle(const void* p, std::size_t size) {
    const auto* b = static_cast<const unsigned char*>(p);
    std::uint64_t v = 0;
    for (std::size_t i = size; i-- > 0;) v = (v << 8) | b[i];
    return v;
}

// A number (integer or floating point) stored little-endian at `p`.
template <class T>
T loadLittle(const void* p) {
    static_assert(std::is_arithmetic_v<T>);
    using U = typename detail::UnsignedOf<sizeof(T)>::type;
    U bits;
    std::memcpy(&bits, p, sizeof bits);
    if constexpr (std::endian::native == std::endian::big) bits = detail::swapBytes(bits);
    return std::bit_cast<T>(bits);
}

template <class T>
void storeLittle(T value, void* p) {
    static_assert(std::is_arithmetic_v<T>);
    using U = typename detail::UnsignedOf<sizeof(T)>::type;
    U bits = std::bit_cast<U>(value);
    if constexpr (std::endian::native == std::endian::big) bits = detail::swapBytes(bits);
    std::memcpy(p, &bits, sizeof bits);
}

}  // namespace engine::byteOrder

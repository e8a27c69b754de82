// The one string hash of the animation system: 32-bit FNV-1a over the UTF-8 bytes (offset basis
// 2166136261, prime 16777619), read as a signed 32-bit integer. Parameter, state, layer-path
// and tag hashes all use it, so a name set by hash equals the same name set by text.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

class StringHash {
  public:
    static constexpr int fnv1a(std::string_view text) {
        std::uint32_t h = 2166136261u;
        for (const char c : text) {
            h ^= static_cast<unsigned char>(c);
            h *= 16777619u;
        }
        return static_cast<int>(h);
    }
};

}  // namespace engine

// A hash of text from outside the game (keys of a file, names in a saved state) that a file's
// author cannot aim: SipHash-1-3 under a key drawn once per process. Tables keyed by such text
// (the JSON reader's key index, the reward state's indices) hash with it, so keys picked to
// share a hash's low bits under the standard library's fixed hash spread like any others.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

class SeededHash {
  public:
    // Lets tables keyed by std::string look up a string_view without a copy.
    using is_transparent = void;

    static std::uint64_t of(std::string_view bytes);
    std::size_t operator()(std::string_view bytes) const {
        return static_cast<std::size_t>(of(bytes));
    }
};

}  // namespace engine

// The ids of a typed write's shared strings, by text: an open-addressing table in one flat
// array (no allocation per string), holding views of the caller's strings, which stay put
// until the write returns.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::nrbf {

class StringIds {
  public:
    // The id of `text`; a text not seen before gets `fresh()`.
    template <class Fresh>
    std::int32_t idOf(std::string_view text, Fresh&& fresh) {
        // Kept at most half full, so probes stay short and an empty slot always exists.
        if ((used_ + 1) * 2 > slots_.size()) grow();
        const std::uint64_t hash = hashOf(text);
        Entry& e = slots_[slotOf(text, hash)];
        if (e.id == 0) {
            e = {text, hash, fresh()};
            ++used_;
        }
        return e.id;
    }

  private:
    struct Entry {
        std::string_view text;
        std::uint64_t hash = 0;
        std::int32_t id = 0;  // 0: an empty slot
    };

    static std::uint64_t hashOf(std::string_view text);
    std::size_t slotOf(std::string_view text, std::uint64_t hash) const;
    void grow();

    std::vector<Entry> slots_;
    std::size_t used_ = 0;
};

}  // namespace engine::nrbf

// The ids of a typed write's shared strings, by text: an open-addressing table of small slots
// (a part of the text's hash and the index of its entry) over a list of the texts in the order
// first met. The slots are what a look-up touches at random, so keeping them at 8 bytes keeps a
// big write's table in the cache; the texts are views of the caller's strings, which stay put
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
        if ((entries_.size() + 1) * 2 > slots_.size()) grow();
        const std::uint64_t hash = hashOf(text);
        Slot& slot = slots_[slotOf(text, hash)];
        if (slot.entry == 0) {
            entries_.push_back({text, hash, fresh()});
            slot = {tagOf(hash), static_cast<std::uint32_t>(entries_.size())};
        }
        return entries_[slot.entry - 1].id;
    }

    // Forgets every text, keeping the tables' memory for the next write.
    void reset() {
        slots_.clear();
        entries_.clear();
    }
    // The memory the tables hold.
    std::size_t capacityBytes() const {
        return slots_.capacity() * sizeof(Slot) + entries_.capacity() * sizeof(Entry);
    }
    void release() { *this = StringIds(); }

  private:
    struct Slot {
        std::uint32_t tag = 0;    // the hash's high half
        std::uint32_t entry = 0;  // 1 + the entry's index; 0: an empty slot
    };
    struct Entry {
        std::string_view text;
        std::uint64_t hash;
        std::int32_t id;
    };

    static std::uint64_t hashOf(std::string_view text);
    static std::uint32_t tagOf(std::uint64_t hash) {
        return static_cast<std::uint32_t>(hash >> 32);
    }
    std::size_t slotOf(std::string_view text, std::uint64_t hash) const;
    void grow();

    std::vector<Slot> slots_;
    std::vector<Entry> entries_;
};

}  // namespace engine::nrbf

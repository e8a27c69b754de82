/*
 * Hashes texts and finds their slots by linear probing, rebuilding only the slots on growth, so
 * entries keep their order and ids.
 */
#include "engine/io/nrbf/nrbfStringIds.h"

#include <functional>

namespace engine::nrbf {

std::uint64_t StringIds::hashOf(std::string_view text) {
    return std::hash<std::string_view>{}(text);
}

std::size_t StringIds::slotOf(std::string_view text, std::uint64_t hash) const {
    // The size is 64 doubled some number of times, so the mask wraps an index. The search for a
    // new text ends only at an empty slot.
    const std::size_t mask = slots_.size() - 1;
    const std::uint32_t tag = tagOf(hash);
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.entry == 0) return i;
        if (s.tag == tag) {
            const Entry& e = entries_[s.entry - 1];
            if (e.hash == hash && e.text == text) return i;
        }
    }
}

void StringIds::grow() {
    // After a reset this starts again at 64.
    slots_.assign(slots_.empty() ? 64 : slots_.size() * 2, Slot{});
    const std::size_t mask = slots_.size() - 1;
    // Every entry is a different text: each goes to the first free slot from its hash.
    for (std::size_t k = 0; k < entries_.size(); ++k) {
        std::size_t i = entries_[k].hash & mask;
        while (slots_[i].entry != 0) i = (i + 1) & mask;
        slots_[i] = {tagOf(entries_[k].hash), static_cast<std::uint32_t>(k + 1)};
    }
}

}  // namespace engine::nrbf

/*
 * Finds members by key with linear probing over a power-of-two slot table, falling back to a tree.
 * The lookup and the insert walk the same slots from the same masked hash, so they must change
 * together. Callers append a member first, then call addLast.
 */
#include "engine/io/jsonKeyIndex.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/seededHash.h"

namespace engine {

JsonKeyIndex::JsonKeyIndex(Hash hash) : hash_(hash ? hash : &SeededHash::of) {}

std::optional<std::size_t> JsonKeyIndex::find(const Members& members, std::string_view key) const {
    // Nothing is indexed before the first addLast; returning here also keeps size() - 1 from
    // wrapping.
    if (slots_.empty()) return std::nullopt;
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = static_cast<std::size_t>(hash_(key)) & mask;
    for (std::size_t visited = 1;; ++visited, i = (i + 1) & mask) {
        longestProbe_ = std::max(longestProbe_, visited);
        const std::size_t slot = slots_[i];
        if (slot == 0) return std::nullopt;
        if (members[slot - 1].first == key) return slot - 1;
        // Slots are never freed, so the run an overflowing key found full is full still.
        if (visited == maxProbe) break;
    }
    const auto it = tree_.find(key);
    if (it == tree_.end()) return std::nullopt;
    return it->second;
}

void JsonKeyIndex::addLast(const Members& members) {
    // 32 members fit in 64 slots; the 33rd needs 66, so the table doubles to 128.
    if (members.size() * 2 <= slots_.size()) {
        put(members, members.size() - 1);
        return;
    }
    slots_.assign(std::max<std::size_t>(64, slots_.size() * 2), 0);
    while (members.size() * 2 > slots_.size()) slots_.resize(slots_.size() * 2);
    // A new mask moves every key, so overflowed keys are placed afresh too.
    tree_.clear();
    for (std::size_t i = 0; i < members.size(); ++i) put(members, i);
}

void JsonKeyIndex::put(const Members& members, std::size_t position) {
    const std::string& key = members[position].first;
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = static_cast<std::size_t>(hash_(key)) & mask;
    for (std::size_t visited = 1; visited <= maxProbe; ++visited, i = (i + 1) & mask) {
        longestProbe_ = std::max(longestProbe_, visited);
        if (slots_[i] == 0) {
            slots_[i] = position + 1;
            return;
        }
    }
    tree_.emplace(key, position);
}

}  // namespace engine

// The positions of a JSON object's members by key, while the reader fills the object. Open
// addressing over the member list itself, so a key is neither copied nor given a node of its
// own, with at most half the slots in use. The slots come from a hash seeded once per process,
// so keys cannot be picked to crowd a few slots; and whatever the hash does, no lookup or insert
// visits more than `maxProbe` slots: a key whose run of slots is full is kept in a balanced tree
// instead. An object of n keys so costs at most n * maxProbe slot visits and n log n
// comparisons of keys in the tree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class JsonKeyIndex {
  public:
    using Members = std::vector<std::pair<const std::string, nlohmann::ordered_json>>;
    using Hash = std::uint64_t (*)(std::string_view);
    static constexpr std::size_t maxProbe = 64;

    // `hash` is the seeded hash unless a test puts a weaker one in its place.
    explicit JsonKeyIndex(Hash hash = nullptr);

    bool empty() const { return slots_.empty(); }
    // The position of `key` among `members`, or none.
    std::optional<std::size_t> find(const Members& members, std::string_view key) const;
    // Takes in the member just added at the end of `members`.
    void addLast(const Members& members);

    // The most slots one lookup or insert has visited, and the keys kept in the tree.
    std::size_t longestProbe() const { return longestProbe_; }
    std::size_t keysInTree() const { return tree_.size(); }

  private:
    Hash hash_;
    std::vector<std::size_t> slots_;  // a member's position + 1, or 0 for a free slot
    std::map<std::string, std::size_t, std::less<>> tree_;
    mutable std::size_t longestProbe_ = 0;

    void put(const Members& members, std::size_t position);
};

}  // namespace engine

#include "engine/io/nrbf/nrbfStringIds.h"

#include <functional>

namespace engine::nrbf {

std::uint64_t StringIds::hashOf(std::string_view text) {
    return std::hash<std::string_view>{}(text);
}

std::size_t StringIds::slotOf(std::string_view text, std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Entry& e = slots_[i];
        if (e.id == 0 || (e.hash == hash && e.text == text)) return i;
    }
}

void StringIds::grow() {
    std::vector<Entry> old = std::move(slots_);
    slots_.assign(old.empty() ? 64 : old.size() * 2, Entry{});
    for (const Entry& e : old)
        if (e.id != 0) slots_[slotOf(e.text, e.hash)] = e;
}

}  // namespace engine::nrbf

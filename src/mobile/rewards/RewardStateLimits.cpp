/*
 * Shortens the oversized lists of a stored reward state in place and builds a Russian note of what
 * was cut. Each trim counts first and cuts afterwards, since the note needs the original sizes. A
 * state within the bounds is unchanged and gives an empty string.
 */
#include "src/mobile/rewards/RewardStateLimits.h"

#include <vector>

namespace {

// Cuts `list` to `bound` entries; true when it was longer.
template <class T>
bool cut(std::vector<T>& list, std::size_t bound) {
    if (list.size() <= bound) return false;
    list.resize(bound);
    return true;
}

// Adds nothing for a list that fits; with a bound of 4096, 5000 entitlements add "прав 5000
// (допустимо 4096)", after a comma if the text already has an entry.
void note(std::string& notes, const std::string& what, std::size_t count, std::size_t bound) {
    if (count <= bound) return;
    if (!notes.empty()) notes += ", ";
    notes += what + " " + std::to_string(count) + " (допустимо " + std::to_string(bound) + ")";
}

}  // namespace

std::string RewardStateLimits::trim(RewardState& state) {
    std::string notes;
    note(notes, "прав", state.entitlements.size(), maxEntitlements);
    note(notes, "флагов", state.flags.size(), maxFlags);
    note(notes, "выданных прав", state.completedEntitlementIds.size(), maxCompletedIds);
    cut(state.entitlements, maxEntitlements);
    cut(state.flags, maxFlags);
    cut(state.completedEntitlementIds, maxCompletedIds);
    std::size_t longLists = 0;
    // Runs after the outer cut, so dropped entitlements are neither scanned nor counted.
    for (Entitlement& e : state.entitlements) {
        bool cutHere = cut(e.items, maxListEntries);
        // The cut stands left of `||` so that it runs even when an earlier list was already too
        // long.
        cutHere = cut(e.ranges, maxListEntries) || cutHere;
        cutHere = cut(e.deliveredKeys, maxListEntries) || cutHere;
        cutHere = cut(e.flagsOn, maxListEntries) || cutHere;
        cutHere = cut(e.flagsOff, maxListEntries) || cutHere;
        if (cutHere) ++longLists;
    }
    if (longLists > 0) {
        if (!notes.empty()) notes += ", ";
        notes += "прав со списками длиннее " + std::to_string(maxListEntries) + " элементов " +
                 std::to_string(longLists);
    }
    return notes;
}

std::string RewardStateLimits::trim(PendingRewards& pending) {
    std::string notes;
    note(notes, "предметов", pending.items.size(), maxListEntries);
    cut(pending.items, maxListEntries);
    return notes;
}

// The slot and player matching shared by the save sections: a section file is a list of slot
// records, each with a list of player records, each with the section's content. A save puts
// one player's record into its slot (creating what is missing, at the end); a load finds the
// player's record of a slot.
#pragma once

#include <cstddef>
#include <vector>

namespace saveSectionSlots {

// Where a save's record went, for the sections' debug lines.
struct placed {
    bool slotFound = false;
    bool playerFound = false;
    int playerIndex = -1;
    // The slot record put into or appended: the one entry of the list that the save changed.
    std::size_t slotIndex = 0;
};

// The slot record with that number, or the first one when `takeFirst`; null when none.
template <class Slot>
Slot* findSlot(std::vector<Slot>& slots, int saveNumber, bool takeFirst = false) {
    if (takeFirst) return slots.empty() ? nullptr : &slots.front();
    for (Slot& slot : slots)
        if (slot.saveNumber == saveNumber) return &slot;
    return nullptr;
}

// The index of the player record with that ID, or 0 when `takeFirst` and there is one; -1 when
// none.
template <class Player>
int findPlayer(const std::vector<Player>& players, int playerID, bool takeFirst = false) {
    if (takeFirst) return players.empty() ? -1 : 0;
    for (std::size_t i = 0; i < players.size(); ++i)
        if (players[i].playerID == playerID) return static_cast<int>(i);
    return -1;
}

// The index of the player record a load reads for that ID: the record with the ID; else, for
// the first player (number 1, the one player of a single-player game), the slot's only record
// when it is numbered 0: earlier builds' hubs did not know their player and filed him under 0
// in every section. -1 when none.
template <class Player>
int findLoadedPlayer(const std::vector<Player>& players, int playerID, bool takeFirst = false) {
    const int index = findPlayer(players, playerID, takeFirst);
    if (index >= 0 || takeFirst || playerID != 1) return index;
    return players.size() == 1 && players.front().playerID == 0 ? 0 : -1;
}

// Puts `record` into the slot: a found player record takes the new content list (or is
// replaced whole with `replaceWhole`), a slot without the player gets the record appended, and
// a missing slot is appended with the record in it.
template <class Slot, class Player, class Content>
placed putPlayerRecord(std::vector<Slot>& slots, int saveNumber, Player record,
                       std::vector<Player> Slot::*players, std::vector<Content> Player::*content,
                       bool firstSlot = false, bool firstPlayer = false,
                       bool replaceWhole = false) {
    placed where;
    Slot* slot = findSlot(slots, saveNumber, firstSlot);
    where.slotFound = slot != nullptr;
    where.slotIndex = slot ? static_cast<std::size_t>(slot - slots.data()) : slots.size();
    if (slot) {
        where.playerIndex = findPlayer(slot->*players, record.playerID, firstPlayer);
        where.playerFound = where.playerIndex >= 0;
    }
    if (where.playerFound) {
        Player& stored = (slot->*players)[static_cast<std::size_t>(where.playerIndex)];
        if (replaceWhole)
            stored = std::move(record);
        else
            stored.*content = std::move(record.*content);
    } else if (slot) {
        (slot->*players).push_back(std::move(record));
    } else {
        Slot fresh;
        fresh.saveNumber = saveNumber;
        (fresh.*players).push_back(std::move(record));
        slots.push_back(std::move(fresh));
    }
    return where;
}

// The player record a load takes: in the slot with that number (or the first slot with
// `firstSlot`), the player with that ID (or the first with `firstPlayer`); null when none, and
// always null for a slot number below 0.
template <class Slot, class Player>
const Player* loadedPlayer(const std::vector<Slot>& slots, int saveNumber, int playerID,
                           std::vector<Player> Slot::*players, bool firstSlot = false,
                           bool firstPlayer = false) {
    if (saveNumber < 0) return nullptr;
    const Slot* slot = nullptr;
    if (firstSlot) {
        if (!slots.empty()) slot = &slots.front();
    } else {
        for (const Slot& candidate : slots)
            if (candidate.saveNumber == saveNumber) {
                slot = &candidate;
                break;
            }
    }
    if (!slot) return nullptr;
    const int index = findLoadedPlayer(slot->*players, playerID, firstPlayer);
    return index < 0 ? nullptr : &(slot->*players)[static_cast<std::size_t>(index)];
}

}  // namespace saveSectionSlots

// The save and load shell of a section whose file holds, per slot, one record a player with a
// list of items (the skills and the stats sections): a save writes the player's record into its
// slot, a load reads the player's list back, each with the section's debug lines.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/debug.h"
#include "src/save/system/saveFileStore.h"
#include "src/save/system/saveSectionSlots.h"

namespace playerRecordSectionFile {

inline void debugLine(bool show, const std::string& line) {
    if (show) engine::Debug::log(line);
}

inline const char* trueFalse(bool value) {
    return value ? "True" : "False";
}

// How the section names its items in the debug lines: "skills" and "Skills", say.
struct itemNames {
    const char* plural;
    const char* title;
};

// Writes `record` (built by the section from the live system) into its slot of the file at
// `path`, keeping every other slot and player; false when the write failed.
template <class Slot, class Player, class Content>
bool save(const std::string& path, int saveNumber, int playerID, Player record,
          std::vector<Player> Slot::*players, std::vector<Content> Player::*content,
          itemNames names, bool showDebugInfo) {
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo, std::string("Saving ") + names.plural);
    const std::size_t count = (record.*content).size();
    std::vector<Slot> slots;
    saveFileStore::readListToRewrite(path, slots);
    const auto where =
        saveSectionSlots::putPlayerRecord(slots, saveNumber, std::move(record), players, content);
    if (showDebugInfo) {
        engine::Debug::log("\n\n");
        engine::Debug::log("EXTRA INFO\n");
        engine::Debug::log(std::string("Number of ") + names.plural + ": " + std::to_string(count));
        engine::Debug::log("Current Save Number " + std::to_string(saveNumber));
        engine::Debug::log(std::string("Save Located ") + trueFalse(where.slotFound));
        engine::Debug::log(std::string("Player Located ") + trueFalse(where.playerFound));
        engine::Debug::log("Player ID " + std::to_string(playerID));
    }
    return saveFileStore::writeList(path, std::move(slots), where.slotIndex);
}

// The player's item list in that slot of the file at `path`; empty when the file, the slot or
// the player is missing.
template <class Slot, class Player, class Content>
std::vector<Content> load(const std::string& path, int saveNumber, int playerID,
                          std::vector<Player> Slot::*players, std::vector<Content> Player::*content,
                          itemNames names, bool showDebugInfo) {
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo, std::string("Loading ") + names.plural);
    std::vector<Content> loaded;
    std::vector<Slot> slots;
    saveFileStore::readList(path, slots);
    if (const Player* player = saveSectionSlots::loadedPlayer(slots, saveNumber, playerID, players))
        loaded = (*player).*content;
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo,
              std::string(names.title) + " Loaded in Save Number " + std::to_string(saveNumber));
    debugLine(showDebugInfo,
              std::string("Number of ") + names.plural + ": " + std::to_string(loaded.size()));
    return loaded;
}

}  // namespace playerRecordSectionFile

// Which lines of the engine log tell of a fault in the game's own content: its scene data, item
// catalogs, animator controllers, touch layout and assets, as the levels build and play them.
// The test of a level fails on any of them (demoLevelFixture.h). Not among them: what a player
// or a test hands the game (a damaged settings file, a save that cannot be written), which has
// its own warning and fallback, and the log's plain lines.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/debug.h"

namespace testing_support {

inline bool isContentWarning(const engine::LogEntry& entry) {
    if (entry.type == engine::LogType::Log) return false;
    const std::string_view m = entry.message;
    const auto startsWith = [m](std::string_view p) { return m.substr(0, p.size()) == p; };
    const auto holds = [m](std::string_view p) { return m.find(p) != std::string_view::npos; };
    // A component whose set-up in the scene data is incomplete: "WARNING: the inventory object
    // called ... hasn't an inventory prefab created", "WARNING: Camera state called ... is not
    // assigned", "WARNING: the touch layout has no place for ...", "ERROR: the use place ...".
    // Not those about what the game stored and reads back ("WARNING: the save file ...",
    // "WARNING: The key-binding file ...", "WARNING: the stored value of ... is not a number",
    // "WARNING: the loaded stat ..."): a player's files, or a test's bent slot, hand them in.
    for (std::string_view kind : {"WARNING: ", "Warning: ", "ERROR: "})
        if (startsWith(kind))
            return !holds(" file ") && !holds(" saved ") && !holds("the stored ") &&
                   !holds("the loaded ");
    // An animator asked for a state its controller does not have: "Animator 'Player': no state
    // 'Hammer Fist' on layer 1", and a controller's transition to a missing state.
    if ((startsWith("Animator '") || startsWith("Animator controller '")) && holds("': no state '"))
        return true;
    // A melee weapon naming a profile the catalog lacks.
    if (startsWith("no weapon profile named ")) return true;
    // The player's body and its skeleton, and the character's model file.
    if (startsWith("Player body: ") || startsWith("The character cannot be loaded")) return true;
    // The scripted pilot could not do what its level's script asks.
    return startsWith("DemoPilot: ");
}

}  // namespace testing_support

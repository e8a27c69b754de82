// The player's save hub: the slots under the persistent data folder, the sections a slot keeps
// (inventory, missions, stats, skills, fire and melee weapons, the level's persistent elements)
// and the slot menu's canvas. A slot loaded through the hub (the save point's quick-load key, the
// pause menu's slot panel) builds its level again, which then writes what it holds.
#pragma once

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace content {

// Gives the player its save hub and its sections, saving under the persistent data folder. In a
// level built again from a slot that loadSlot handed over, the player writes what the level
// holds once it stands.
void addPlayerSave(engine::SceneObject& player, std::vector<std::string>& journal);

// The sections of the player's save hub wait, from addPlayerSave on, for the level to have set
// out what it gives him (every area's weapons, inventory and devices, its persistent elements):
// this lets them load the slot the level is built from, or set their components up afresh.
void releasePlayerSaveSections(engine::SceneObject& player);

// Loads save slot `slot` (0-based) through the player's save hub, as the quick-load key and
// the slot panel's Load do: the game manager builds the slot's level again with every section
// as saved, and the level's clock goes on from the load's moment. Writes what is there before
// the load to the journal under `area`, and the level built again writes what it holds once
// it stands; false, with a line saying so, when the slot holds no save or cannot be read, and
// then the sentence that tells the player why in `refusal`, in his language (as slotLoadRefusal).
bool loadSlot(engine::SceneObject& player, int slot, std::vector<std::string>& journal,
              const std::string& area, std::string* refusal = nullptr);

// Why slot `slot` (0-based) cannot be loaded, as the player is told: "Slot 2 holds no save", or
// "Slot 2 cannot be loaded: its save file Player Inventory 3-01.txt is damaged (...)" when a file
// of the save does not read (the list of saves among them); empty when the slot can be loaded.
// In the player's language with `inPlayersLanguage`, in English (the journal's) otherwise.
std::string slotLoadRefusal(engine::SceneObject& player, int slot, bool inPlayersLanguage = false);

}  // namespace content

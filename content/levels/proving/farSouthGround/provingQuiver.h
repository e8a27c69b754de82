// The proving ground's quiver range on the far south ground (x 0..8, z -86..-103): a rack whose
// use (E) hands over a bow with a quiver of three arrows, which are items of the player's
// inventory, and two heavy arrows, a second kind, and takes it back. The HUD's arrow panel shows
// the kind's icon and how many are left while the bow is drawn; each shot takes one out of the
// inventory, and with none left the bow cannot be loaded. Z draws the bow and puts it away; O,
// held, aims and pulls the string and, let go, shoots; Num Lock, while the bow is drawn and not
// aimed, changes to the next kind of arrow. The pilot takes the bow from the rack, shoots at a
// wall of straw until the arrows run out, tries once more, changes to the heavy arrows and
// shoots one, changes back, puts the bow away and returns it to the rack.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"

namespace content {

struct LevelPlayer;

inline constexpr float kQuiverStart = 7745.0f, kQuiverEnd = 7840.0f;
inline constexpr engine::KeyCode kQuiverBowKey = engine::KeyCode::Z,
                                 kQuiverShootKey = engine::KeyCode::O,
                                 kChangeArrowKey = engine::KeyCode::Numlock;
// The inventory items the bow's two kinds of arrow are.
inline constexpr const char* kRegularArrow = "Regular Arrow";
inline constexpr const char* kHeavyArrow = "Heavy Arrow";

void buildQuiverStation(std::vector<std::string>& journal);
void playQuiverStation(LevelPlayer& player);

}  // namespace content

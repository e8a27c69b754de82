// The proving ground's crafting zone, on the workshop ground (x -146..-130, z -3..3): a pad
// marked red on the ground, a volume where placing is forbidden, and two campfire kits lying east
// of it. The player's placing starts and ends on Keypad3 and sets the object down on F15, where
// his aim (50 degrees down toward the west) meets the ground. The pilot sets a campfire down east
// of the pad, walks onto the pad still placing (stepping on it ends the placing), presses
// Keypad3 there (nothing starts), steps off it, and sets the second campfire down there; with no
// kit left, Keypad0 takes it back and F15 sets it down again.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"

namespace content {

struct LevelPlayer;

inline constexpr float kCraftingZoneStart = 6420.0f, kCraftingZoneEnd = 6535.0f;
inline constexpr engine::KeyCode kWorkshopPlacingKey = engine::KeyCode::Keypad3;
inline constexpr engine::KeyCode kWorkshopSetDownKey = engine::KeyCode::F15;
inline constexpr engine::KeyCode kCraftingZoneTakeBackKey = engine::KeyCode::Keypad0;

void buildCraftingZoneStation(std::vector<std::string>& journal);
// The player's placing keys, his aim and the campfire's blueprint on his crafting menu.
void playCraftingZoneStation(LevelPlayer& player);

}  // namespace content

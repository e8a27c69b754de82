// The player every level builds: the template with its camera rig and the scripted pilot, and
// every system of the player's (his footsteps and IK hub, the HUD, inventory, progression, the
// skills menu and crafting, weapons, devices, his faction, his look and armor, saves, the pause
// menu, his companions and his part in a fight in turns, melee, survival, traversal, powers, the
// action runner). A level hands it to the level builder; the areas add their own drivers.
#pragma once

#include "content/scenes/levelBuilder.h"

namespace content {

// Makes the player at the plan's arrival point; once the areas have played on him, wires every
// system he then has into his registry and his states manager.
const LevelPlayerSetup& playerSetup();

}  // namespace content

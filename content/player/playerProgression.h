// The player's progression: stats, experience over four levels, a skill, money, health, energy
// and the bag's limit mirrored into stats (player/playerStatLinks.h), the experience HUD and
// menu (its key X), the mission board's menu, and the map with its compass strip (its key M).
// The journal gets a line saying what the player was given.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"

namespace engine {
class SceneObject;
}

namespace content {

// The experience menu's key.
inline constexpr engine::KeyCode kExperienceMenuKey = engine::KeyCode::X;

// Gives the player its stats, experience and levels, skills and map, and the map key of the level's
// action table (M).
void addPlayerProgression(engine::SceneObject& player, std::vector<std::string>& journal);

}  // namespace content

// The player's progression: stats, experience over four levels, the skill tree, money, health,
// energy and the bag's limit mirrored into stats (player/playerStatLinks.h), the experience HUD
// and menu (its key X), the mission board's menu, and the map with its compass strip (its key M).
// The journal gets a line saying what the player was given.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/skillNames.h"
#include "engine/input/keyCode.h"

namespace engine {
class SceneObject;
}

namespace content {

// What Tough Skin adds to health and its maximum, and Lantern Light to a flashlight's reach.
inline constexpr float kToughSkinHealth = 25;
inline constexpr float kLanternLightReach = 8;

// The experience menu's key.
inline constexpr engine::KeyCode kExperienceMenuKey = engine::KeyCode::X;

// Gives the player its stats, experience and levels, the skill tree and what its skills change,
// and the map, with the map key of the level's action table (M).
void addPlayerProgression(engine::SceneObject& player, std::vector<std::string>& journal);

}  // namespace content

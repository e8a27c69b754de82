// The hideout area of the compound, at its west edge (x -49..-40, z -20..0): two armed bandits
// wait there beside a low wall. The player walks in from the strip and shoots at them (5 draws,
// the right mouse button aims, the left one fires, 4 reloads). The Cover Bandit, once hurt,
// breaks off and hides behind the wall; the Shock Bandit fights with his pistol and, from time
// to time, uses his shock-wave ability through his abilities brain, which pauses his shooting
// while the wave lasts. When the Shock Bandit is down the player holsters and walks back.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kHideoutStart = 605.0f, kHideoutEnd = 650.0f;

// Builds the wall, the hiding place behind it, the two bandits (asleep until the window opens)
// and the area's driver of the player's side of the fight.
void buildHideoutArea(std::vector<std::string>& journal);

// Gives the player the area's keys ("Hideout" group: 5 draws or holsters the weapon, 4 reloads).
void addHideoutAreaDriver(engine::SceneObject& player);

// The pilot's walks of the area.
std::vector<DemoPilot::Step> hideoutAreaSteps();

}  // namespace content

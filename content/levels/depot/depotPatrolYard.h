// The patrol yard, the depot's west strip (x -95..-50, z -45..45): a bandit walks his patrol
// between two waypoints at the yard's far end. The player runs from the arrival strip to the
// yard's gate, walks west over a patch of grass and then a metal plate (his steps sound soft on
// the grass and ring on the metal, and leave their marks on each), waits until the bandit walks
// away from him and kicks a tin can; the bandit hears its rattle, turns round and comes to look,
// and the player runs back onto the strip.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kPatrolYardStart = 240.0f, kPatrolYardEnd = 290.0f;

// The patrol and its bandit, the grass and the metal plate, the tin can.
void buildPatrolYardArea(std::vector<std::string>& journal);

// The player's footsteps and the area's driver.
void playPatrolYardArea(LevelPlayer& player);

}  // namespace content

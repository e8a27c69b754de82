// The traversal area of the demo level, north-west of the course (x -45..-22, z 24..48): a wall
// to jump at, grab and climb, a pool behind it to swim in and dive (the oxygen meter shows while
// under), a jetpack flight out of the water over the pool's side and a power fired at a target.
// Keys: J puts the jetpack on or off, H holds its thrust, C holds a dive, T fires the power.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kTraversalStart = 265.0f, kTraversalEnd = 300.0f;

// Builds the wall, the pool with its water volume and the power target.
void buildTraversalArea(std::vector<std::string>& journal);

// The traversal area's show on the player: the ledge, the pool, the jetpack and the power.
void addTraversalAreaDriver(engine::SceneObject& player, DemoPilot& pilot,
                            std::vector<std::string>& journal);

}  // namespace content

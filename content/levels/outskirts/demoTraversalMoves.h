// The second traversal show, on the strip's west part (x -3..3), switched on for its window
// only: the player sprints east along the strip and back on its stamina until the meter runs
// dry and the run stops, jumps at the ledge of a lift that rises 0.8 m carrying it, climbs
// on, drops into a walled basin west of the lift, swims across and climbs out of the water
// over the basin's west wall, down onto the strip.
// Key: Y rises in the water (and climbs out where an edge is within reach).
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kTraversalMovesStart = 420.0f, kTraversalMovesEnd = 440.0f;

// Builds the lift with its ledge zone and the basin, switched off until the show.
void buildTraversalMovesArea(std::vector<std::string>& journal);

// The traversal moves' show on the player: the sprint, the lift and the basin.
void addTraversalMovesDriver(engine::SceneObject& player, DemoPilot& pilot,
                             std::vector<std::string>& journal);

}  // namespace content

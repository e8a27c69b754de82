// The second show of the traversal area (x -45..-22, z 24..48): the player sprints in on its
// stamina until the meter runs dry and the run stops, grabs a ledge that slides along the pool's
// west side and is carried by it, climbs on, drops into the pool, swims across and climbs out
// of the water over the east wall, then sprints back to the strip on the refilled meter.
// Key: Y rises in the water (and climbs out where an edge is within reach).
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}
class playerController;
class staminaSystem;

namespace content {

inline constexpr float kTraversalMovesStart = 420.0f, kTraversalMovesEnd = 440.0f;

// Sprinting spends stamina: the motor's sprint start and stop switch the stamina state
// `stateName` on and off; the meter running dry takes the sprint away (the run stops on the
// next frame) until the state's refilled callbacks give it back.
void bindSprintStamina(playerController& motor, staminaSystem& stamina,
                       const std::string& stateName);

// Builds the moving ledge with its ledge zone; the pool is the traversal area's.
void buildTraversalMovesArea(std::vector<std::string>& journal);

// Gives the player the stamina meter for sprinting, the climb-out from the water and the key,
// and the driver of this show. Needs the traversal area's climber and swimmer on the player.
void addPlayerTraversalMoves(engine::SceneObject& player, DemoPilot& pilot,
                             std::vector<std::string>& journal);

}  // namespace content

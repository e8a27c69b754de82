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
class playerController;
class staminaSystem;

namespace content {

inline constexpr float kTraversalMovesStart = 420.0f, kTraversalMovesEnd = 440.0f;

// Sprinting spends stamina: the motor's sprint start and stop switch the stamina state
// `stateName` on and off; the meter running dry takes the sprint away (the run stops on the
// next frame) until the state's refilled callbacks give it back.
void bindSprintStamina(playerController& motor, staminaSystem& stamina,
                       const std::string& stateName);

// Builds the lift with its ledge zone and the basin, switched off until the show.
void buildTraversalMovesArea(std::vector<std::string>& journal);

// Gives the player the stamina meter for sprinting, the climb-out from the water and the key,
// and the driver of this show. Needs the traversal area's climber and swimmer on the player.
void addPlayerTraversalMoves(engine::SceneObject& player, DemoPilot& pilot,
                             std::vector<std::string>& journal);

// The traversal moves' show on the player: the sprint, the lift and the basin.
void addTraversalMovesDriver(engine::SceneObject& player, DemoPilot& pilot,
                             std::vector<std::string>& journal);

}  // namespace content

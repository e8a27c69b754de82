// The player's stamina for sprinting and the climb-out from the water: the stamina meter
// (switched on only where a show wants sprints to tire the player), the rise key Y in the water,
// and the climb-out that hangs the player from an edge within reach of the surface.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"
#include "engine/core/behaviour.h"

namespace engine {
class SceneObject;
}
class playerController;
class staminaSystem;

namespace content {

// The player's record of the last climb-out from the water: the height of the edge grabbed,
// below zero before the first.
class SwimClimbOut : public engine::Behaviour {
  public:
    float edgeHeight = -1;
};

// Sprinting spends stamina: the motor's sprint start and stop switch the stamina state
// `stateName` on and off; the meter running dry takes the sprint away (the run stops on the
// next frame) until the state's refilled callbacks give it back.
void bindSprintStamina(playerController& motor, staminaSystem& stamina,
                       const std::string& stateName);

// Gives the player the stamina meter for sprinting (off until a show switches it on), the
// climb-out from the water and the rise key. Needs the climber and swimmer on the player.
void addPlayerTraversalMoves(engine::SceneObject& player, DemoPilot& pilot,
                             std::vector<std::string>& journal);

}  // namespace content

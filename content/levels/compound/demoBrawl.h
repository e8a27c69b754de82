// The brawl area of the compound, north-west of the strip (x -30..-8, z 0..20): a bandit walks
// his patrol at the area's west end with short sight; the player walks over grass and a metal
// plate (his steps sound of each) and kicks a tin can that rattles,
// the bandit hears it and comes to look, finds the player and fights him with his fists,
// blocking from time to time; the player fights back unarmed (Z puts the fists up, L punches,
// O held blocks), turning to keep the bandit in front of him, until the bandit is down, then
// walks back to the strip. The keys go through the
// action table's "Close Combat" group.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kBrawlStart = 385.0f, kBrawlEnd = 420.0f;

// Builds the can, the patrol path and the bandit; its lines go to `journal`. The bandit's senses
// wake when the window opens.
void buildBrawlArea(std::vector<std::string>& journal);

// Gives the player his fists (the close combat component, its limb triggers and the "Close
// Combat" actions), the pilot's steps and the keys of the fight.
void addBrawlAreaDriver(engine::SceneObject& player, DemoPilot& pilot,
                        std::vector<std::string>& journal);

}  // namespace content

// The player's seeker power: an orb that finds a target by its tag and curves onto it, learned
// later (it starts disabled), with its keys in the level's action table: N selects the next
// power, U aims the power, B fires.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}

namespace content {

// The seeker power's name and the tag of the targets it finds.
inline constexpr const char* kSeekerName = "Seeker Orb";
inline constexpr const char* kPostTag = "Seeker Target";

// Gives the player's powers the seeker (not yet learned) and its keys, and the player his remote
// control (player/playerRemoteControl.h). Needs the traversal powers on the player
// (player/playerTraversal.h).
void addPlayerPowers(engine::SceneObject& player, DemoPilot& pilot,
                     std::vector<std::string>& journal);

}  // namespace content

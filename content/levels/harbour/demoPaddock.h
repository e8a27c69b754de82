// The paddock, the lane north of the harbour's arrival strip (x -6..6, z 2..45): a saddled wolf
// waits at the lane's far end. The player walks to the lane's foot and calls it with the call
// key (Insert): it is too far to come on its own, so it is put beside him; he gets on it with
// the use key, rides it up the lane and back at a walk, gets off with the use key and walks back
// to the strip. Everything of the area is switched off outside its window.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace content {

inline constexpr float kPaddockStart = 375.0f, kPaddockEnd = 435.0f;

// Builds the wolf, its camera and the area's driver; its lines go to `journal`.
void buildPaddockArea(std::vector<std::string>& journal);

// The walk from the strip to the lane's foot.
std::vector<DemoPilot::Step> paddockAreaSteps();
// Hands the area the pilot and gives the player the mount caller and its key.
void addPaddockDriver(engine::SceneObject& player, DemoPilot& pilot);

}  // namespace content

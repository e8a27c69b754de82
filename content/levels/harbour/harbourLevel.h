// The fourth level of the demo: the harbour, reached from the outskirts through their
// door. Its areas lie round the arrival strip: the platforms and the zipline to the north-west,
// the dark store and the radio to the north-east, the ability grounds to the south-west and
// south, the open water with its boats and rails to the south-east, and the creature paddock
// up the northern lane.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/levelNames.h"

namespace content {
struct LevelPlan;

// The level's areas with their windows, as the level is built from them.
const LevelPlan& harbourPlan();

// Builds the level into the current scene; lines describing what happens are appended to
// `journal`.
void buildHarbourLevel(std::vector<std::string>& journal);

}  // namespace content

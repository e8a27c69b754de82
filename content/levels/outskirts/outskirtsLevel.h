// The third level of the demo: the outskirts, with the road the car is driven round, the pool
// and the lake of the traversal areas (a ledge, swimming, a jetpack, a lift, a basin), the
// powers' post and the pause menu's save and load.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/levelNames.h"

namespace content {
struct LevelPlan;

// The level's areas with their windows, as the level is built from them.
const LevelPlan& outskirtsPlan();

// Builds the level into the current scene; lines describing what happens are appended to
// `journal`.
void buildOutskirtsLevel(std::vector<std::string>& journal);

}  // namespace content

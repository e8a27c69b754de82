// The fifth and last level of the demo: the depot, a freight yard reached from the harbour
// through its door. The arrival strip runs east-west through the yard's middle (x -6..6,
// z -3..3); every area starts and ends on it. Round it, each area keeps to its own ground:
//   the barrel yard   x  10..40, z  10..40 (north-east)
//   the armoury       x -40..-10, z  10..40 (north-west)
//   the fitting shop  x -40..-10, z -40..-10 (south-west)
//   the boxing ring   x  10..40, z -40..-10 (south-east)
//   the patrol yard   x -95..-50, z -45..45 (the west strip)
//   the loading bay   x -30..30, z  50..95 (the north strip)
//   the test track    x  50..95, z -95..95 (the east strip)
//   the slipway       x -30..30, z -95..-50 (the south strip)
#pragma once

#include <string>
#include <vector>

#include "content/scenes/levelNames.h"

namespace content {
struct LevelPlan;

// The level's areas with their windows, as the level is built from them.
const LevelPlan& depotPlan();

// Builds the level into the current scene; lines describing what happens are appended to
// `journal`.
void buildDepotLevel(std::vector<std::string>& journal);

}  // namespace content

// The second level of the demo: the compound, with the devices building (a terminal, doors and
// the storehouse locked with the key from the yard), the melee area and the AI area's bandits.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/levelNames.h"

namespace content {
struct LevelPlan;

// The level's areas with their windows, as the level is built from them.
const LevelPlan& compoundPlan();

// Builds the level into the current scene; lines describing what happens are appended to
// `journal`.
void buildCompoundLevel(std::vector<std::string>& journal);

}  // namespace content

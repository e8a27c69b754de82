// The demo game's scenes: the home menu, its five levels, the proving ground and the loading
// screen, used by the demo program and by tests. The levels are played in order, the player
// travelling from each to the next with his state: the course and the yard, the compound, the
// outskirts, the harbour, the depot.
#pragma once

#include <string>
#include <vector>

#include "content/levels/compound/compoundLevel.h"
#include "content/levels/course/courseLevel.h"
#include "content/levels/depot/depotLevel.h"
#include "content/levels/harbour/harbourLevel.h"
#include "content/levels/outskirts/outskirtsLevel.h"
#include "content/levels/proving/provingLevel.h"

namespace content {

// The levels, in the order the run plays them; the home menu's new game starts the first.
const std::vector<std::string>& demoLevels();
// Every level a scene can be started as: the run's, then the proving ground.
const std::vector<std::string>& demoSceneLevels();

// Registers the demo scenes ("MainMenu", the levels, "Loading Screen Scene") in the build list.
// Lines describing what happens while a level runs are appended to `journal`.
void registerDemoScenes(std::vector<std::string>& journal);

}  // namespace content

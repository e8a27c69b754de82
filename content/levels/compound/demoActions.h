// The actions area of the demo level, south-west of the strip (x -5..7, z -13..-6): a lever the
// player pulls through an action (placed on its mark, the right hand matched to the handle, the
// pull played), a bandit standing guard whom the player takes down from behind in an action the
// two play together, and a stretch the player plays as a custom action. B pulls the lever, K
// starts the takedown, T stretches; each goes through the action table's "Actions" group.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"
#include "engine/core/sceneObject.h"

namespace content {

inline constexpr float kActionsAreaStart = 270.0f, kActionsAreaEnd = 300.0f;

// Builds the lever, the bandit and the takedown's shared object; lines about the lever, the
// takedown and the stretch go to `journal`.
void buildActionsArea(std::vector<std::string>& journal);

// Gives the player its action runner, its shared action components and the "Actions" keys, and
// presses them as the pilot reaches each spot.
void addActionsAreaDriver(engine::SceneObject& player, std::vector<std::string>& journal);

// The pilot's walks of the area.
std::vector<DemoPilot::Step> actionsAreaSteps();

}  // namespace content

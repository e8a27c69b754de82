// The melee area of the demo level (x 22..45, z 2..25): a crate the player picks up, carries and
// drops, and a training dummy whose body parts take melee hits, knocked out by a sword combo and
// up again after a while. The pilot plays it between kMeleeAreaStart and kMeleeAreaEnd seconds,
// starting and ending on the open strip south of the course. Grab, draw and attack go through
// the action table's "Melee" group: F grabs and drops, V draws and sheathes, the left mouse
// button attacks.
#pragma once

#include <string>
#include <vector>

#include "engine/core/sceneObject.h"

namespace content {

inline constexpr float kMeleeAreaStart = 150.0f, kMeleeAreaEnd = 168.0f;

// Builds the area's crate and dummy; lines about grabs, drops, hits and knock-outs go to
// `journal`.
void buildMeleeArea(std::vector<std::string>& journal);

// The melee area's moves on the player (the crate carried, the sword combo) and its steps.
void addMeleeAreaDriver(engine::SceneObject& player, std::vector<std::string>& journal);

}  // namespace content

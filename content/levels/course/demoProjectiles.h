// The projectile range of the demo level, south of the firing range (x -3..8, z -48..-22): a
// turret fires rifle rounds with tracers at a concrete wall and a metal plate (each surface
// leaves its own mark and burst), drives a spike into the wall where it stays stuck, and lobs a
// grenade that bounces, beeps faster and explodes, pushing a crate. The player walks down the
// west edge of the firing range to watch and walks back to the strip.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace content {

inline constexpr float kProjectilesAreaStart = 345.0f, kProjectilesAreaEnd = 360.0f;

// Builds the range, its surfaces, the turret and its show; its lines go to `journal`.
void buildProjectilesArea(std::vector<std::string>& journal);

// The pilot's walks of the area.
std::vector<DemoPilot::Step> projectilesAreaSteps();

}  // namespace content

// The water area of the harbour (x 8..45, z -45..-7, south-east of the arrival strip): a walled
// basin of water 2 m deep, a swim zone, with a boat that floats at its waterline and crosses it
// under a computer driver, the hovering craft's short flight south over the basin, and a
// hoverboard the player rides: he gets on with the use key, switches the board's lights on its
// panel with the mouse, rides east onto a waypoint rail that carries him up and along to its end,
// brakes, gets off and walks back to the strip. Then he climbs the ramp onto the basin's west
// wall, drops into the water, swims across and climbs out over the north wall with the rise key.
// The pilot plays it from kWaterStart; the player is back on the strip before kWaterEnd.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace content {

inline constexpr float kWaterStart = 300.0f, kWaterEnd = 370.0f;

// Builds the basin with its swim zone and ramp, the boat, the craft, the board and its rail
// (solid only in the window), and the area's driver; its lines go to `journal`.
void buildWaterArea(std::vector<std::string>& journal);

// The walk from the strip to the board and back after the ride.
std::vector<DemoPilot::Step> waterAreaSteps();

}  // namespace content

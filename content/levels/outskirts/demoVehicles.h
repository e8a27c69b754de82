// The vehicles area of the demo level (x 22..48, z 28..48, flat ground): a car the player walks
// to, gets into with the use key (the car is a device its devices user offers), drives one lap
// in (accelerating, steering, skidding through a hard turn, braking), gets out of beside the
// door and walks back to the open strip south of the course. The pilot plays it from
// kVehiclesStart; the player is back on the strip before kVehiclesEnd.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace content {

inline constexpr float kVehiclesStart = 190.0f, kVehiclesEnd = 230.0f;

// Builds the car, the skid marks and the area's driver; its lines go to `journal`.
void buildVehiclesArea(std::vector<std::string>& journal);

// The walk from the open strip south of the course to the car's door, and back after the lap.
std::vector<DemoPilot::Step> vehiclesAreaSteps();

}  // namespace content

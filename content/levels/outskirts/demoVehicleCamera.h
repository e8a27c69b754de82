// The vehicle camera show, south-east of the open strip (x 12..46, z -30..-20, flat ground): the
// player walks to a car of its own, gets in with the use key and drives it east behind the chase
// camera; a look to the right turns the chase view, which swings back behind the car once the
// look is let go; the change-camera key (Keypad7) gives the driver's view and back, the zoom key
// (Keypad8) narrows it for a moment; a crash into a wall at the area's east end jolts the
// driver's seat, damages the car by the impact speed and shakes the camera; backing away, the
// chase view swings round toward the way the car goes; the player gets out, walks to a
// motorbike, rides it west through a bend on the stick, brakes with its brake key
// (Keypad2), gets off and walks back to the strip. Everything of the area is switched off outside
// its window.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace content {

inline constexpr float kVehicleCameraStart = 625.0f, kVehicleCameraEnd = 665.0f;

// Builds the car, the wall and the area's driver; its lines go to `journal`.
void buildVehicleCameraArea(std::vector<std::string>& journal);

// The walk from the open strip to the car's door.
std::vector<DemoPilot::Step> vehicleCameraAreaSteps();
// Hands the area the pilot: the walks to the motorbike and back to the strip are its own.
void addVehicleCameraDriver(DemoPilot& pilot);

}  // namespace content

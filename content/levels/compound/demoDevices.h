// The devices area of the demo level: a small building south-east of the items area (x 9..20,
// z -34..-22). Its hall holds a terminal that moves the camera to its screen and back, a sliding
// door the player opens to reach the back room, and a locked storehouse door that opens for a
// player carrying the "Door Key". The pilot walks down the east side of the items area, uses
// each device with the use key through the input layer, and returns to the open strip.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}

namespace content {

// The window of game time in which the pilot plays the devices area.
inline constexpr float kDevicesStart = 95.0f, kDevicesEnd = 115.0f;

// Builds the building, its doors and its terminal.
void buildDevicesArea(std::vector<std::string>& journal);

// The devices area's moves on the player: the terminal, the doors and the locked door's key.
void addDevicesAreaDriver(engine::SceneObject& player, std::vector<std::string>& journal);

// The pilot's steps through the area.
std::vector<DemoPilot::Step> devicesAreaSteps();

}  // namespace content

// The platforms area of the harbour, north-west of the arrival strip (x -45..-8, z 2..45): a
// teleporter pad that sends the player onto the top of a tower, a bridge between the tower's two
// blocks that falls away once stepped on (and comes back), a zipline from the tower's far block
// down to the ground in the west, and a jump pad that throws the player along an arc to its
// target. The pilot walks the way through with the stick and rides the zipline with the use key,
// all through the input layer. The area's objects stay switched off outside its window.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}

namespace content {

// The window of the harbour's clock in which the pilot plays the platforms area.
inline constexpr float kPlatformsStart = 10.0f, kPlatformsEnd = 80.0f;

// Builds the pads, the towers, the bridge and the zipline, switched off until the window opens.
void buildPlatformsArea(std::vector<std::string>& journal);

// The area's moves on the player: the use key at the zipline; it writes the journal lines
// "platforms: ...".
void addPlatformsAreaDriver(engine::SceneObject& player, std::vector<std::string>& journal);

// The pilot's walk through the area.
std::vector<DemoPilot::Step> platformsAreaSteps();

}  // namespace content

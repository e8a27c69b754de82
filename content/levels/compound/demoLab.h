// The lab area of the compound, north of the strip (x -6..14, z 3..11): a crate the player
// pushes onto a pressure plate that lifts a gate, a hacking panel whose row of arrows the player
// enters with the arrow keys to lift a second gate, a computer that takes a typed password and
// opens the records room's door, an old compass brought before the camera to be looked at, and
// a puzzle table whose gear the player drags into its slot with the mouse.
// Every device is used with the use key (E), all through the input layer. The area's objects
// stay switched off outside its window.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}

namespace content {

// The window of the compound's clock in which the pilot plays the lab.
inline constexpr float kLabStart = 425.0f, kLabEnd = 470.0f;

// Builds the lab's stations, switched off until the window opens.
void buildLabArea(std::vector<std::string>& journal);

// The lab's moves on the player: the use key at each station, the hack's arrows, the password's
// digits, the puzzle's mouse drag; it writes the journal lines "lab: ...".
void addLabAreaDriver(engine::SceneObject& player, std::vector<std::string>& journal);

// The pilot's walk through the lab.
std::vector<DemoPilot::Step> labAreaSteps();

}  // namespace content

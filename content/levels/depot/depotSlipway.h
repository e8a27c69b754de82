// The depot's slipway (x -30..30, z -95..-50, the south strip): a hoverboard stands at the head
// of a concrete slipway, and the player rides it on the touch scheme. He runs to the board,
// switches to the touch controls in the pause menu, gets on with the touch get-in button (the
// get-in panel shows the board's free driver seat), switches the board's lights on its panel
// with the finger, drives a loop with the touch stick, brakes, gets off with the touch use
// button, taps the pause button on the screen to switch back to the keyboard, and runs back to
// the strip. The pilot plays it from kSlipwayStart; the player is back on the strip before
// kSlipwayEnd.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kSlipwayStart = 440.0f, kSlipwayEnd = 480.0f;

// Builds the slipway and the board (both switched on only in the window) and the area's driver;
// its lines go to `journal`.
void buildSlipwayArea(std::vector<std::string>& journal);

// Gives the player what the area needs: the get-in panel with its two named actions on touch
// buttons, the touch use button, the pause menu's controls row, and the area's driver, which
// gives `pilot` the run back to the strip once the player is off the board and back on the
// keyboard scheme.
void addSlipwayDriver(engine::SceneObject& player, DemoPilot& pilot,
                      std::vector<std::string>& journal);

// The run to the board.
std::vector<DemoPilot::Step> slipwayAreaSteps();

}  // namespace content

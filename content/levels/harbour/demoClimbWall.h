// The climbing wall of the harbour's far south-west (x -48..-30, z -48..-25): the player runs
// from the arrival strip to a block with holds on its north face, grabs it and climbs with the
// contact sphere, holds still halfway so that his hands and feet settle on the holds, climbs on
// to the top edge and over it, walks down the ramp behind the block, opens the power wheel and
// chooses the push wave with the mouse, pushes a stack of crates over with it, and runs back to
// the strip. Keys: keypad 2 grabs the wall, keypad 3 opens and closes the power wheel, T fires
// the current power.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kClimbWallStart = 550.0f, kClimbWallEnd = 600.0f;

// The block with its holds and ramp, and the crates (all out of the level until the window).
void buildClimbWallArea(std::vector<std::string>& journal);

// Gives the player the climb with its contact sphere and limb placement, the push wave power,
// the area's keys and its driver.
void playClimbWallArea(LevelPlayer& player);

}  // namespace content

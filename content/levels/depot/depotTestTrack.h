// The depot's test track, on its east strip (x 50..95, z -95..95): the player runs in from the
// arrival strip, gets on a motorbike with the use key and rides it north on the stick, stops it
// on the brake key (Keypad 2) and gets off; walks to a car with a gun on its roof, gets in, and
// the held fire key (F1) fires the gun at a target car standing north of it until the target is
// destroyed; then drives on into the wreck (the crash damages the car by its impact speed),
// backs onto the repair pad where it started, which mends it, gets out and runs back to the
// strip. Everything of the area is switched off outside its window.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/levelBuilder.h"

namespace content {

inline constexpr float kTestTrackStart = 360.0f, kTestTrackEnd = 430.0f;

// Builds the motorbike, the gun car, the target car and the repair pad, switched off.
void buildTestTrackArea(std::vector<std::string>& journal);

// Gives the area's driver the player and his pilot, and the pilot the run to the motorbike.
void playTestTrackArea(LevelPlayer& player);

}  // namespace content

// The motor's second area, west of the course: a strafe lane where the player walks sideways
// with the weapon raised while facing the camera, and a mud patch that slows the player's
// animation for a while.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace content {

// The pilot's steps of this area play from kStrafeAreaStart seconds on.
inline constexpr float kStrafeAreaStart = 325.0f;
inline constexpr float kStrafeAreaEnd = 345.0f;
// The sideways speed in the lane at a full push of the stick, in metres per second.
inline constexpr float kLaneStrafeSpeed = 3.0f;
// How long the mud slows the player's animation, and how much.
inline constexpr float kMudSlowSeconds = 2.0f;
inline constexpr float kMudAnimationSpeed = 0.5f;

// Builds the lane with its targets and the mud patch.
void buildStrafeArea(std::vector<std::string>& journal);
// The pilot's steps from the strip through the lane and the mud, back to the strip.
std::vector<DemoPilot::Step> strafeAreaSteps();

}  // namespace content

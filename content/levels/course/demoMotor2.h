// The motor's second area, west of the course: a strafe lane where the player walks sideways
// with the weapon raised while facing the camera, and a mud patch that slows the player's
// animation for a while; a lookout post beside them shows what it makes of the player.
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
// How long the lookout's surprise icon stays up.
inline constexpr float kLookoutSurpriseSeconds = 2.0f;

// Builds the lane with its targets, the mud patch and the lookout post that shows its awareness
// icons while the player strafes past and gets stuck.
void buildStrafeArea(std::vector<std::string>& journal);
// The pilot's steps from the strip through the lane and the mud, back to the strip.
std::vector<DemoPilot::Step> strafeAreaSteps();

}  // namespace content

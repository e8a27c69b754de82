// The AI area of the demo level, south-east of the devices building (x 22..48, z -48..-24): two
// armed guards of the "Bandits" patrol there, and a guard of the player's own faction stands at
// its west end. When the area's window opens the guards wake; the player walks in from the strip
// along x 21, one bandit spots it and alerts the other, both engage, the friendly guard fights
// them and leaves the player alone, and the player shoots the bandits with the rifle (G draws,
// the right mouse button aims, the left one fires, R reloads) before walking back to the strip.
// A captured bandit stands in the north-east corner, out of the fight: the remote control's key
// takes him over while the view is on him.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace content {

inline constexpr float kAIAreaStart = 232.0f, kAIAreaEnd = 265.0f;

// The bandit of the area the player can take over with his remote control.
inline constexpr const char* kCapturedBanditName = "Captured Bandit";

// Builds the patrol path, the three characters and the area's driver; its lines go to
// `journal`. The characters stay asleep (patrolling only) until the window opens.
void buildAIArea(std::vector<std::string>& journal);

// The pilot's walks of the area.
std::vector<DemoPilot::Step> aiAreaSteps();

}  // namespace content

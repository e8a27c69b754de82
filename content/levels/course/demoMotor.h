// The motor's area of the demo level, at the west end of the strip south of the course: the run
// and sprint stretch along the strip, a crouch tunnel across it, and a small planet whose
// gravity the player walks onto and off again.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"
#include "engine/math/vector3.h"

namespace content {

// Where the planet sits: its centre is below the ground, so that its top rises as a mound.
inline constexpr float kPlanetRadius = 6.0f;
inline const engine::Vector3 kPlanetCentre{-12.5f, -4.8f, -2.5f};
// The pilot's steps of this area play from kMotorAreaStart seconds on.
inline constexpr float kMotorAreaStart = 26.0f;

// Builds the tunnel, the stretch and the planet with its gravity zone.
void buildMotorArea(std::vector<std::string>& journal);
// The pilot's steps through the area, ending back on the strip south of the course.
std::vector<DemoPilot::Step> motorAreaSteps();

}  // namespace content

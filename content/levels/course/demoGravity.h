// The gravity area of the demo level, west of the course (x -20..-4, z 22..48): a small planet
// whose gravity volume makes the player walk round its surface and pulls loose crates toward its
// centre, and two dummies with real ragdolls: one on a pillar dies and falls to the ground, where
// its body comes to rest; one is knocked down and gets up again. The pilot runs there from the
// strip by the west side of the course, walks over the planet and returns to the strip.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace content {

inline constexpr float kGravityAreaStart = 300.0f, kGravityAreaEnd = 325.0f;
inline const engine::Vector3 kGravityPlanetCentre{-9.0f, -3.8f, 25.5f};
inline constexpr float kGravityPlanetRadius = 5.0f;

// Builds the planet, its gravity volumes, the crates, the pillar and the two dummies.
void buildGravityArea(std::vector<std::string>& journal);

// The pilot's steps through the area.
std::vector<DemoPilot::Step> gravityAreaSteps();

}  // namespace content

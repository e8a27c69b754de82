// The proving ground's world gravity, on the power ground (x -48..-39, z -20..-14): a wall
// with three crates before it, and the player's power that turns the world's gravity toward the
// solid surface it is fired at. The pilot fires it at a crate (a loose body turns nothing), at
// the wall (the crates fall sideways against it), then at the floor (gravity is down again).
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kWorldGravityStart = 12480.0f, kWorldGravityEnd = 12520.0f;

void buildWorldGravityStation(std::vector<std::string>& journal);
void playWorldGravityStation(LevelPlayer& player);

}  // namespace content

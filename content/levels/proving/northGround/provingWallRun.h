// The proving ground's wall runs on the north ground past the lab (x 2..15, z 48..78): a long
// wall whose wall-running zone lets the player run along it, wall running being off elsewhere,
// and a tall wall whose gravity wall run zone turns a running player's gravity toward its face,
// so that he runs up it, and hands him back the upright when he stops.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kWallRunsStart = 3542.0f, kWallRunsEnd = 3637.0f;

void buildWallRunsStation(std::vector<std::string>& journal);
void playWallRunsStation(LevelPlayer& player);

}  // namespace content

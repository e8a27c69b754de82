// The proving ground's gravity ramp, south of everything (x -15..-11, z -26..-40): a ramp up to
// a platform and a ramp down from it. Over the way up, a volume makes the player's up follow the
// ramp's own, so that he stands square to it; a volume on the platform hands him back the
// upright. The pilot walks up, across the platform and down the far side.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kGravityRampStart = 2357.0f, kGravityRampEnd = 2410.0f;

void buildGravityRampStation(std::vector<std::string>& journal);
void playGravityRampStation(LevelPlayer& player);

}  // namespace content

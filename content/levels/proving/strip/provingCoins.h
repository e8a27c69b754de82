// The proving ground's coin trail, the arrival strip's line continued west (x -18..-7, z -3..-2):
// five coins on the ground, each worth one; walked over, a coin goes into the player's coin pocket
// (kept apart from his money) and the pocket's count shows on the HUD.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kCoinTrailStart = 905.0f, kCoinTrailEnd = 945.0f;

void buildCoinTrailStation(std::vector<std::string>& journal);
void playCoinTrailStation(LevelPlayer& player);

}  // namespace content

// The proving ground's tall grass, south-west of the arrival strip (x -34..-24, z -16..-7): a
// bandit guard on watch, and a patch of tall grass within his sight where a crouching player
// is hidden from him. Seen, the player crouches in the grass and the guard loses him; standing
// up there shows him again.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kTallGrassStart = 950.0f, kTallGrassEnd = 1020.0f;

void buildTallGrassStation(std::vector<std::string>& journal);
void playTallGrassStation(LevelPlayer& player);

}  // namespace content

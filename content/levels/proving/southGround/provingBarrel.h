// The proving ground's explosive barrel on the south ground (x -18..-14, z -53..-59): a red
// barrel that takes hits until its health runs out and then explodes, hurting a dummy beside it
// and throwing a loose crate away. The pilot shoots the barrel with the pistol until it blows.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kBarrelStart = 2627.0f, kBarrelEnd = 2675.0f;

void buildBarrelStation(std::vector<std::string>& journal);
void playBarrelStation(LevelPlayer& player);

}  // namespace content

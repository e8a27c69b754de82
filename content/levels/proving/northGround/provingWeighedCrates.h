// The proving ground's weighed crates on the north ground past the lab (x 17..23, z 47..57): two
// crates carried in both hands, each with the grab settings of its own weight, so that the
// player, whose strength is limited here, carries the light one (F) and cannot lift the heavy
// one, which he pushes instead by its handle (E).
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kWeighedCratesStart = 5120.0f, kWeighedCratesEnd = 5190.0f;

void buildWeighedCratesStation(std::vector<std::string>& journal);
void playWeighedCratesStation(LevelPlayer& player);

}  // namespace content

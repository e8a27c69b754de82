// The proving ground's gun emplacement, on the east ground's west lane (x 131..137, z 14..20): a
// fixed turret a player mans, whose chassis turns with the stick as far as its limits allow and
// swings back to rest once he leaves it. The pilot walks out along the causeway, mans it, turns
// it right to its limit and back left, gets off and walks back to the strip.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kGunEmplacementStart = 5545.0f, kGunEmplacementEnd = 5650.0f;

void buildGunEmplacementStation(std::vector<std::string>& journal);
void playGunEmplacementStation(LevelPlayer& player);

}  // namespace content

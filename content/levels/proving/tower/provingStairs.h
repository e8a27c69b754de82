// The proving ground's stairs, south of everything (x 15..18, z -23..-42): a flight of five
// steep steps south to a landing, each step telling the player's motor its own step limits
// as his ground test meets it, so that he climbs steps higher than his own limit. The pilot
// walks up to the landing and back down.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kStairsStart = 2300.0f, kStairsEnd = 2352.0f;

void buildStairsStation(std::vector<std::string>& journal);
void playStairsStation(LevelPlayer& player);

}  // namespace content

// The proving ground's ropes, south of everything (x -5..5, z -39..-43): two ropes hung from a
// gantry, each fitting itself to the ground below its anchor at the first frame. The second
// rope's wide volume reaches the first: a jump from the first while inside it aims at the
// second. The pilot climbs the first rope, jumps across to the second and climbs down it.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kRopeStationStart = 2245.0f, kRopeStationEnd = 2295.0f;

void buildRopeStation(std::vector<std::string>& journal);
void playRopeStation(LevelPlayer& player);

}  // namespace content

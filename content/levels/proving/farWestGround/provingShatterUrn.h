// The proving ground's shatter urn, on the far west ground (x -178..-168, z 2..10): a clay urn
// on the ground, a rack beside it that hands the player a club, and the urn's shatter, which a
// blow of the club sets off: the urn breaks into pieces around its middle, each piece breaks in
// turn, and the last pieces fall and scatter, to vanish a while later. The pilot takes the club,
// strikes the urn with the attack key and counts the pieces on the ground.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kShatterUrnStart = 11800.0f, kShatterUrnEnd = 11950.0f;

void buildShatterUrnStation(std::vector<std::string>& journal);
void playShatterUrnStation(LevelPlayer& player);

}  // namespace content

// The proving ground's changing booths, on the brawl ground north of the sparring ring (x 86..98,
// z 30..37): walking through the first booth gives the player the bear's body (its shape, its
// wider and shorter capsule, his own body hidden), walking through the second gives him his own
// back.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kCostumeStart = 3247.0f, kCostumeEnd = 3332.0f;

void buildCostumeStation(std::vector<std::string>& journal);
void playCostumeStation(LevelPlayer& player);

}  // namespace content

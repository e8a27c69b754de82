// The proving ground's range fighter, in the east yard's north-east corner (x 104..115,
// z -6..10): a bandit who fights with his rifle at range, runs while his target is far, and
// changes to his pistol once the target is close. The pilot walks into his sight, up to him
// and back out, and the fighter's weapon follows the distance.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kRangeFighterStart = 3067.0f, kRangeFighterEnd = 3147.0f;

void buildRangeFighterStation(std::vector<std::string>& journal);
void playRangeFighterStation(LevelPlayer& player);

}  // namespace content

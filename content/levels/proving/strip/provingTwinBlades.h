// The proving ground's twin blades, south-east of the strip (x 37..40, z -6..-10): a rack that
// hands the player a pair of blades, one in each hand, and a dummy before it. The pilot takes
// the pair from the rack with the use key, swings once with the attack button (the right blade
// cuts first, the left after it, each with its own trigger) and sheathes the pair again.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kTwinBladesStart = 1165.0f, kTwinBladesEnd = 1225.0f;

void buildTwinBladesStation(std::vector<std::string>& journal);
void playTwinBladesStation(LevelPlayer& player);

}  // namespace content

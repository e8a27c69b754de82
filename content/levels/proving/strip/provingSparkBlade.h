// The proving ground's spark blade, south-east of the strip (x 28..32, z -6..-17): a rack that
// hands the player a blade whose slash throws a spark from its tip, and a target 8 m beyond
// the rack that the sparks hurt. The pilot takes the blade from the rack with the use key,
// looks at the target, slashes twice with the attack button, sheathes the blade and slashes at
// the air once more, which throws nothing.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kSparkBladeStart = 1100.0f, kSparkBladeEnd = 1160.0f;

void buildSparkBladeStation(std::vector<std::string>& journal);
void playSparkBladeStation(LevelPlayer& player);

}  // namespace content

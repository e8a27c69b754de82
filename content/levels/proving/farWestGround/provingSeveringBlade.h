// The proving ground's severing blade, on the far west ground (x -188..-182, z -6..2): a rack
// that hands the player a blade whose slash cuts, and a still bandit before it, whose body parts
// carry slice markers and whose slice data severs the limb a cut crosses. The pilot takes the
// blade and slashes the bandit with the attack key: the cut drops him into his ragdoll and kills
// him, and the limb under the blade falls off as a piece of its own, the body keeping the stump.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kSeveringBladeStart = 11955.0f, kSeveringBladeEnd = 12105.0f;

void buildSeveringBladeStation(std::vector<std::string>& journal);
void playSeveringBladeStation(LevelPlayer& player);

}  // namespace content

// The proving ground's power caster, on the east side of the ground north of the bank's
// (x -60..-45, z 65..100): a bandit who fights with an energy power instead of a gun. The pilot
// walks into his sight; the caster aims his bolt and fires it at the player from his energy
// until the energy runs out, and lowers it once the player has walked back out of his sight.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kPowerCasterStart = 8420.0f, kPowerCasterEnd = 8615.0f;

void buildPowerCasterStation(std::vector<std::string>& journal);
void playPowerCasterStation(LevelPlayer& player);

}  // namespace content

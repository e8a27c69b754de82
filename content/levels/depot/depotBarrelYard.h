// The barrel yard, in the depot's north-east (x 10..40, z 10..40): a plastered wall at the
// yard's north end, an explosive barrel among three crates, and two bandits, each with his
// health bar floating over him. The player walks up from the arrival strip, draws his pistol,
// puts three bullet holes in the wall, then shoots the barrel: it blows apart, the blast throws
// the crates about and hurts the bandit beside it, and the damage rises off him as a number.
// He holsters and walks back to the strip; the bandits, their bars and the area's HUD go.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kBarrelYardStart = 10.0f, kBarrelYardEnd = 50.0f;

// The wall, the barrel, the crates, the bandits and the managers of the bars and numbers.
void buildBarrelYardArea(std::vector<std::string>& journal);

// The HUD's bars and numbers drawn for the player, and the area's driver on him.
void playBarrelYardArea(LevelPlayer& player);

}  // namespace content

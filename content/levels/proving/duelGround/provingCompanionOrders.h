// The proving ground's companion orders, on the ground north of the bank's (x -95..-75,
// z 65..100): Vane, a companion who joins the player as he comes up, and a bandit at the far
// end whom Vane does not see. From the companion menu the player orders Vane to attack (the
// order finds its target, the nearest enemy) and to lend him his pistol (Vane drops it and it
// goes into the player's hands).
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kCompanionOrdersStart = 8270.0f, kCompanionOrdersEnd = 8415.0f;

void buildCompanionOrdersStation(std::vector<std::string>& journal);
// The two orders on the player's companion menu (a button each on a companion's row) and the
// hands that give them.
void playCompanionOrdersStation(LevelPlayer& player);

}  // namespace content

// The proving ground's turncoat yard, in the east yard (x 86..100, z -2..10): a bandit guard
// with a revolver, and a deserter of his side whom the bandits keep tied up. The player's
// disarming power takes the guard's revolver out of his hands into the player's own; the
// player then talks the deserter round at his bonds, and the deserter, moved into the player's
// faction and made his partner, turns on the guard. The pilot disarms the guard, frees the
// deserter and watches him fight, then walks back to the strip.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kTurncoatStart = 2887.0f, kTurncoatEnd = 2967.0f;

void buildTurncoatStation(std::vector<std::string>& journal);
void playTurncoatStation(LevelPlayer& player);

}  // namespace content

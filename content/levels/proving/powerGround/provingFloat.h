// The proving ground's floating bandit, on the power ground (x -46..-39, z 0..4): a bandit
// dozing on his post, and the player's power that throws an orb whose burst takes away the
// gravity of the characters it catches. The pilot fires the orb at the
// bandit's back: his body goes limp and floats up, his gravity comes back after three seconds,
// and he falls and gets up again.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kFloatStart = 1455.0f, kFloatEnd = 1495.0f;

void buildFloatStation(std::vector<std::string>& journal);
void playFloatStation(LevelPlayer& player);

}  // namespace content

// The proving ground's hackable turret, far north-west of the arrival strip (x -35..-25, z 17..27):
// a bandits' turret that fires at the player within 9 m, with a hacking panel on its back. Hacked,
// the turret joins the player's side and holds its fire.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kTurretHackStart = 810.0f, kTurretHackEnd = 900.0f;

void buildTurretHackStation(std::vector<std::string>& journal);
void playTurretHackStation(LevelPlayer& player);

}  // namespace content

// The proving ground's armed door, in the east yard's north-west corner (x 84..90, z 3..10): a
// door to a shooting booth whose condition volume asks, every physics step while the player
// stands in it, whether he carries his pistol in his hands; the door opens while he does and
// shuts once he does not. The player's condition system holds the condition he last entered.
// The pilot walks in empty-handed, draws the pistol, puts it away and walks back.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kArmedDoorStart = 4950.0f, kArmedDoorEnd = 5030.0f;

void buildArmedDoorStation(std::vector<std::string>& journal);
void playArmedDoorStation(LevelPlayer& player);

}  // namespace content

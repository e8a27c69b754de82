// The proving ground's far switch, on the power ground west of the other stations (x -50..-39,
// z 15..21): a lever high on a post, out of the use key's reach, that opens and shuts a gate
// beside it, and the player's power that uses a device aimed at from afar. The pilot finds the
// lever out of reach, selects the power with the next-power key, aims it, fires at the post
// (nothing answers a solid body), then at the lever twice: the gate opens, then shuts.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kFarSwitchStart = 1315.0f, kFarSwitchEnd = 1365.0f;

void buildFarSwitchStation(std::vector<std::string>& journal);
void playFarSwitchStation(LevelPlayer& player);

}  // namespace content

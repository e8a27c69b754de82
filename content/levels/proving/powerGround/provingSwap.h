// The proving ground's place swap, on the power ground (x -49..-39, z 7..11): a crate on a
// ledge the player cannot climb, and the player's power that swaps places with what it is fired
// at. The pilot selects the power, fires it at the crate and stands on the ledge where the crate
// stood, the crate dropped where he stood; fired back at the crate, the swap takes him down.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kSwapStart = 1370.0f, kSwapEnd = 1410.0f;

void buildSwapStation(std::vector<std::string>& journal);
void playSwapStation(LevelPlayer& player);

}  // namespace content

// The proving ground's screen readings, on the lookout's ground (x 66..70, z -4..1): a desk
// where the pilot opens the developer console and switches on the frame rate in the top right
// corner ("fps true") and the log of the run down the left side, newest line first ("log
// true"), reads both and switches them off again.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kScreenStatsStart = 1605.0f, kScreenStatsEnd = 1670.0f;

void buildScreenStatsStation(std::vector<std::string>& journal);
// The frame rate and the log on the player's screen, hidden, and the console's two commands
// that show and hide them; the hands that type them.
void playScreenStatsStation(LevelPlayer& player);

}  // namespace content

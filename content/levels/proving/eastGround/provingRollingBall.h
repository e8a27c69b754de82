// The proving ground's rolling ball, in the circuit's infield east of the runway (x 172..186,
// z -4..30): a ball a player climbs into and rolls with the stick, steered along his camera's
// view, the ball's shell turning with the distance it rolls. The pilot walks out along the
// causeway, gets in, rolls it north, lets it roll to a stop, gets out and walks back to the strip.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kRollingBallStart = 5655.0f, kRollingBallEnd = 5780.0f;

void buildRollingBallStation(std::vector<std::string>& journal);
void playRollingBallStation(LevelPlayer& player);

}  // namespace content

// The proving ground's hover dock, in the circuit's infield west of the runway (x 143..158,
// z -20..30, on the east ground): a hovercraft floating on four hover engines and pushed by its
// main engine at the tail, whose handlebars turn with the rider's stick. The pilot walks out
// along the causeway, gets on, rides it north, turning right, lets it glide to a stop, gets off
// and walks back to the strip.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kHovercraftStart = 3982.0f, kHovercraftEnd = 4107.0f;

void buildHovercraftStation(std::vector<std::string>& journal);
void playHovercraftStation(LevelPlayer& player);

}  // namespace content

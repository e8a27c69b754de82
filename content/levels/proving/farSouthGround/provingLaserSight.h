// The proving ground's laser line on the far south ground (x 10..18, z -88..-98): a thin green
// beam from a post across to a far post, drawn up to the first thing in its way. The pilot walks
// into it, where it stops at him, and on through it, when it reaches the far post again.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kLaserSightStart = 8025.0f, kLaserSightEnd = 8110.0f;

void buildLaserSightStation(std::vector<std::string>& journal);
void playLaserSightStation(LevelPlayer& player);

}  // namespace content

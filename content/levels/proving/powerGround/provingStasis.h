// The proving ground's stasis, on the power ground's north end (x -45..-39, z 13..25): a
// bandit who steps out on watch as the station opens, and the player's power whose shot stops
// every computer-run character on the scene while the player moves faster, leaving a trail of
// still copies of himself, and whose next shot ends it. The pilot fires it out of the bandit's
// sight, walks past him and back while he stands stopped, and ends it where he cannot see him.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kStasisStart = 1500.0f, kStasisEnd = 1550.0f;

void buildStasisStation(std::vector<std::string>& journal);
void playStasisStation(LevelPlayer& player);

}  // namespace content

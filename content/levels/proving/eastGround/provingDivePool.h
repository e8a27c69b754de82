// The proving ground's dive pool, a pit of water in the east ground's south-west corner (x
// 122..132, z -39..-27) with a ramp down into it from the north. A car with a crate lashed to
// its roof rack stands at the ramp's head: driven down the ramp it dives, floats a moment and
// sinks, its driver told he is under water, the crate carried along on the roof; backed up the
// ramp it leaves the water. The pilot walks out along the causeway, gets in, drives down into the
// pool, backs out, gets out and walks back to the strip.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kDivePoolStart = 4112.0f, kDivePoolEnd = 4282.0f;

void buildDivePoolStation(std::vector<std::string>& journal);
void playDivePoolStation(LevelPlayer& player);

}  // namespace content

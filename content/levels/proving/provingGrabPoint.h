// The proving ground's grab point on the north ground past the lab (x 32..37, z 47..62): a wall
// with a prepared grab point, whose reach a jump carries the player into, so that he hangs from
// the point until the jump key, the stick held back, lets him drop.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kGrabPointStart = 4695.0f, kGrabPointEnd = 4780.0f;

void buildGrabPointStation(std::vector<std::string>& journal);
void playGrabPointStation(LevelPlayer& player);

}  // namespace content

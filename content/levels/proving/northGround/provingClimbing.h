// The proving ground's climbing on the north ground past the lab (x 32..38, z 47..77): a wall
// with a prepared grab point, whose reach a jump carries the player into, so that he hangs from
// the point until the jump key, the stick held back, lets him drop; and a climbing block whose
// zone takes hold of its face as he walks up to it, so that the stick climbs it until the jump
// key takes him off, and whose climb check ends as he walks out of the zone.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kClimbingStart = 5035.0f, kClimbingEnd = 5115.0f;

void buildClimbingStation(std::vector<std::string>& journal);
void playClimbingStation(LevelPlayer& player);

}  // namespace content

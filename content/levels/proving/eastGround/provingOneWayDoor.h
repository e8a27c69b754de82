// The proving ground's one-way door, in a freestanding wall on the east ground's west lane
// (x 121..135 at z 44): a door on its hinge that always swings north, whichever side it is
// opened from. The pilot walks out along the causeway, opens it from the south (it swings away
// from him), walks through, shuts it and opens it again from the north (it swings toward him,
// the same way), walks back through and back to the strip.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kOneWayDoorStart = 5195.0f, kOneWayDoorEnd = 5310.0f;

void buildOneWayDoorStation(std::vector<std::string>& journal);
void playOneWayDoorStation(LevelPlayer& player);

}  // namespace content

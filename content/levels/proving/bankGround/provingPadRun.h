// The proving ground's pad run, a mission on the bank's ground west of the locker (x -88..-76,
// z 33..46), counted by its sub-tasks and shown on the HUD. Its first sub-task is three floor
// pads, red, green and blue, to be stepped on in that order: a counter of named tasks counts
// them, and a pad stepped on out of turn starts the count again. Its second is a flag to reach.
// The mission is done once both sub-tasks have reported; the HUD shows the pads counted and the
// mission's state.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kPadRunStart = 6075.0f, kPadRunEnd = 6165.0f;

void buildPadRunStation(std::vector<std::string>& journal);
// The mission's HUD readings and the pilot that runs it.
void playPadRunStation(LevelPlayer& player);

}  // namespace content

// The proving ground's keypad terminal, far west of the arrival strip (x -34..-28, z 5..10): a gate
// in a short wall, shut and locked, and beside it a wall terminal whose screen shows a keypad
// while it is used. A wrong code leaves the gate shut; the right one unlocks the terminal, and
// the terminal's device opens the gate and lets the player go.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kKeypadTerminalStart = 745.0f, kKeypadTerminalEnd = 805.0f;

void buildKeypadTerminalStation(std::vector<std::string>& journal);
void playKeypadTerminalStation(LevelPlayer& player);

}  // namespace content

// The proving ground's turn duel, on a ground of its own north of the bank's (x -95..-45,
// z 65..100), reached by a walkway at x -53: a computer-run duelist whose turns his own brain
// plays. He draws a command of his lists each turn (a snap shot, an aimed volley that costs
// focus, or a bolt of his energy power), runs it as an order that fires his pistol or his power,
// and hands the turn back once the order is over. The combat menu shows a stat bar for each side.
// The pilot walks into his sight, strikes him on each of his own turns through the menu and the
// keys, and leaves once he is down.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kTurnDuelStart = 8115.0f, kTurnDuelEnd = 8265.0f;

void buildTurnDuelStation(std::vector<std::string>& journal);
void playTurnDuelStation(LevelPlayer& player);

}  // namespace content

// The proving ground's bank, on its own ground in the north-west (x -90..-50, z 30..60), reached
// from the strip round the survival station and the powers' ground: a teller and a locker, two
// counters of the one shared bank of items, which is saved with the game. The player takes a
// battery and a rope lying by the teller, stores everything at the teller, finds it in the bank
// at the locker, saves from the pause menu, takes it all out at the locker, and loads the save:
// the bank holds his things again and he does not, until he takes them out once more.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kBankStart = 4322.0f, kBankEnd = 4422.0f;

void buildBankStation(std::vector<std::string>& journal);
// The player's bank menu and the hands that use the counters and save and load from the pause
// menu (the bank's stock is a section of the player's save hub in every level).
void playBankStation(LevelPlayer& player);

}  // namespace content

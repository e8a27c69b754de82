// The proving ground's machines, north of the arrival strip (x -6..10, z 4..10), side by side:
// the token machine (a vending machine that hands out two coin pouches and then nothing) and
// the recharger (a shock plate before it hurts the player, and
// the station's button, usable only while something is missing, fills his health back up).
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kTokenMachineStart = 5.0f, kTokenMachineEnd = 30.0f;
inline constexpr float kRechargerStart = 35.0f, kRechargerEnd = 70.0f;

void buildTokenMachineStation(std::vector<std::string>& journal);
void playTokenMachineStation(LevelPlayer& player);

void buildRechargerStation(std::vector<std::string>& journal);
void playRechargerStation(LevelPlayer& player);

}  // namespace content

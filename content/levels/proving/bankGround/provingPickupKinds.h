// The proving ground's second pickup row, on the bank's ground north of the first (x -88..-58,
// z 55..60): sixteen pickups in two lines, taken by walking west along the south line and back
// east along the north one, after the player has spent what the first refills give back (two
// energy bolts, a hop on the jetpack, a run). Each gives what its kind says, and the station
// reads it where the player sees it: the energy, fuel and stamina meters, the money, the skill
// points, the skills, the inventory's slots and items, the map's parts and the shield on his
// arm; each take posts its line on the HUD's pickup stack. Then what the row stored is used
// from the inventory menu: an energy bar, an oxygen canister and a hunting knife.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kPickupKindsStart = 8620.0f, kPickupKindsEnd = 8775.0f;

void buildPickupKindsStation(std::vector<std::string>& journal);
void playPickupKindsStation(LevelPlayer& player);

}  // namespace content

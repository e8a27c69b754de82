// The proving ground's attractor on the far south ground (x -24..-16, z -88..-101): a weapon
// that, while its fire button is held, gathers the loose crates round a point ahead of the
// player and keeps them floating there, charges its throw (the HUD's charge bar fills) and, let
// go, throws them all at what the view's centre rests on. Three crates lie before a target
// board that a crate's hit hurts. The pilot takes the attractor up, aims at the board, holds
// the fire button and lets go.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kAttractorStart = 7640.0f, kAttractorEnd = 7740.0f;

void buildAttractorStation(std::vector<std::string>& journal);
void playAttractorStation(LevelPlayer& player);

}  // namespace content

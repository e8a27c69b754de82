// The proving ground's head-burst mannequins on the south ground (x -39..-33, z -53..-61): two
// still bandits, each felled by one round. The first one's head bursts away with a short slow
// motion of the level's clock; the second one's head is hidden without one. The pilot shoots
// them with the pistol, one after the other.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kHeadshotStart = 4506.0f, kHeadshotEnd = 4569.0f;

void buildHeadshotStation(std::vector<std::string>& journal);
void playHeadshotStation(LevelPlayer& player);

}  // namespace content

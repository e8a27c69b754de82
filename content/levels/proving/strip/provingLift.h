// The proving ground's lift, east of the machines (x 12..16, z 5..12): a cabin in an open
// shaft between the ground and a deck 4 m up. Its floor panel, a device inside the cabin, lists
// one button per floor on the screen; the pilot rides up, walks out onto the deck and back in,
// and rides down again.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kLiftStart = 125.0f, kLiftEnd = 180.0f;

void buildLiftStation(std::vector<std::string>& journal);
void playLiftStation(LevelPlayer& player);

}  // namespace content

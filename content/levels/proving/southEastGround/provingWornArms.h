// The proving ground's worn arms on the south-east ground (x 50..64, z -53..-63): a revolver and
// a sword that wear with use. Each shot wears the revolver, each blow the sword lands wears the
// sword; the HUD reads what is left of the arm in hand, and once it is worn through it breaks
// and is put away. The pilot takes the revolver up and shoots a board until it breaks, then
// takes the sword from its rack and strikes a post until it breaks.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kWornArmsStart = 6800.0f, kWornArmsEnd = 6910.0f;

void buildWornArmsStation(std::vector<std::string>& journal);
void playWornArmsStation(LevelPlayer& player);

}  // namespace content

// The proving ground's drop hazards on the south ground (x 11..19, z -53..-60): a lever whose
// use lets go of two loads hung over two dummies. The iron weight hurts what it lands on by the
// speed of the blow; the brittle crate does too, and takes the blow on its own health as well,
// so that it breaks. The pilot pulls the lever and watches both land.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kDropHazardsStart = 2680.0f, kDropHazardsEnd = 2742.0f;

void buildDropHazardsStation(std::vector<std::string>& journal);
void playDropHazardsStation(LevelPlayer& player);

}  // namespace content

// The proving ground's balance beam, south of everything (x 12..18, z -24..-35): a beam set
// down between two low posts that fits itself to them at the first frame, anchored on the north
// post and stretched south to the other. The pilot steps onto it beside its north end, walks
// it south and steps off before the south post.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kBalanceBeamStart = 2195.0f, kBalanceBeamEnd = 2240.0f;

void buildBalanceBeamStation(std::vector<std::string>& journal);
void playBalanceBeamStation(LevelPlayer& player);

}  // namespace content

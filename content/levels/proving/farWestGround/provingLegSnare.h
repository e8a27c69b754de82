// The proving ground's leg snare, on the far west ground's south side (x -178..-164, z -16..-8):
// a snare plate that leaves a player stepping on it moving and jumping as if injured, and a first
// aid post whose bandage sets him right. The pilot jumps on the spot before the snare, walks over
// it and jumps again, then bandages the leg at the post and jumps once more, each jump's height
// in the journal.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kLegSnareStart = 12110.0f, kLegSnareEnd = 12240.0f;

void buildLegSnareStation(std::vector<std::string>& journal);
void playLegSnareStation(LevelPlayer& player);

}  // namespace content

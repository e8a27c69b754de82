// The proving ground's creature carry, on the workshop ground's west side (x -158..-146,
// z 17..29): a booth whose walk-through gives the player a hound's body, whose mouth is a carry
// point, a bone lying west of it, and a second booth that gives him his own body back. The pilot
// walks through the hound's booth, takes the bone up with the grab key (F): the hound carries it
// in its mouth, posed as the mouth's reference for a bone says; he lets it go, and walks through
// the second booth back into his own body.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kCreatureCarryStart = 7550.0f, kCreatureCarryEnd = 7670.0f;

void buildCreatureCarryStation(std::vector<std::string>& journal);
void playCreatureCarryStation(LevelPlayer& player);

}  // namespace content

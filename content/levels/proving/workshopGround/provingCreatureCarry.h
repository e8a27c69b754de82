// The proving ground's creature carry, on the workshop ground's west side (x -158..-146,
// z 13..29): a booth whose walk-through gives the player a pony's body, which has no carry
// points, a second whose walk-through gives him a hound's body, whose mouth is a carry point, a
// bone lying west of them, and a third booth that gives him his own body back. The pilot walks
// through the pony's booth and presses the grab key (F) by the bone (the pony takes nothing
// up), walks through the hound's booth and takes the bone up: the hound carries it in its mouth,
// posed as the mouth's reference for a bone says; he lets it go, and walks through the third
// booth back into his own body.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kCreatureCarryStart = 6540.0f, kCreatureCarryEnd = 6675.0f;

void buildCreatureCarryStation(std::vector<std::string>& journal);
void playCreatureCarryStation(LevelPlayer& player);

}  // namespace content

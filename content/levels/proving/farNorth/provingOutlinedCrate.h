// The proving ground's outlined crate, on a ground of its own north of the far north (x 5..30,
// z 124..150): a crate carried in both hands whose outline shows while the player can grab it.
// Its outline component swaps its shader for the outline shader the player's grab component
// names, with that component's width and yellow, while he stands in its grab zone; carried, it
// is no longer a candidate and goes dark, and set down with him beside it, it is one again. The
// pilot walks up to it, carries it a few metres, sets it down and walks away.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kOutlinedCrateStart = 9385.0f, kOutlinedCrateEnd = 9585.0f;

void buildOutlinedCrateStation(std::vector<std::string>& journal);
void playOutlinedCrateStation(LevelPlayer& player);

}  // namespace content

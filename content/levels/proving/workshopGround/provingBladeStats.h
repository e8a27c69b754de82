// The proving ground's blade stats, on the workshop ground's south side (x -146..-134,
// z -15..-9): a rack whose use hands the player a rune blade that carries stats of its own, and
// a bench whose use shows its upgrade panel: the stats of the object it is set to, read from
// the player's registry of his objects' stats. The pilot uses the bench before he holds the
// blade (its panel shows nothing), takes the blade from the rack (the blade registers its stats
// with him as he draws it), uses the bench again (its panel shows the blade's damage and speed),
// and sheathes the blade; drawn again, it registers nothing more.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kBladeStatsStart = 6680.0f, kBladeStatsEnd = 6795.0f;

void buildBladeStatsStation(std::vector<std::string>& journal);
void playBladeStatsStation(LevelPlayer& player);

}  // namespace content

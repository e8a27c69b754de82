// The proving ground's survival station: a sun-baked yard where thirst rises fast, a toxic
// zone where toxins rise, and a water bottle; the survival warning cards over the screen tell
// the player of each stage a value crosses, one card at a time, and of the thirst quenched.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kSurvivalStationStart = 1025.0f, kSurvivalStationEnd = 1095.0f;

// The yard, the zone and the bottle's pickup.
void buildSurvivalStation(std::vector<std::string>& journal);

// The warning cards on the player's screen, the bottle's survival effect, and the hands that
// walk the player through the yard and the zone and have him drink.
void playSurvivalStation(LevelPlayer& player);

}  // namespace content

// The proving ground's wind zone, south of everything (x -10..8, z -27..-36): a gust tunnel
// whose fan, switched on at its panel, blows east through the zone. Whatever the zone holds is
// pushed along the wind: a loose crate slides out of it against the backstop, and a player who
// stands in it drifts east until he walks out. The pilot switches the fan on, watches the crate
// leave the wind, stands in the wind, then walks out of it and stands still.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kWindZoneStart = 2125.0f, kWindZoneEnd = 2190.0f;

void buildWindZoneStation(std::vector<std::string>& journal);
void playWindZoneStation(LevelPlayer& player);

}  // namespace content

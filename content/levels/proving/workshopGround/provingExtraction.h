// The proving ground's extraction station, on the workshop ground (x -140..-132, z 22..29): an
// iron deposit beside a station that, switched on, takes the ore out of it into its store,
// using its energy as it runs, with its display (the zones it works, what each still holds,
// its energy against its maximum) on the HUD. The pilot switches it on with the use key,
// watches the display count the deposit down until the station stops by itself, and takes the
// ore into his inventory with a second use.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kExtractionStart = 6295.0f, kExtractionEnd = 6415.0f;

void buildExtractionStation(std::vector<std::string>& journal);
void playExtractionStation(LevelPlayer& player);

}  // namespace content

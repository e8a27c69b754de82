// The proving ground's circuit, on a ground of its own far east (x 120..200, z -40..60), reached
// from the strip by a walkway north along x 50 and a causeway east along z 20 (round the
// lookout's and the fighters' grounds). A car with a computer driver laps a closed route of
// waypoints around the ground, its tracker moving the driver's target ahead of it; the pit board
// at the west lane calls it in to the pit box, where it brakes to a stop, and sends it out on
// its laps again. Beside the lane stands a hoverboard whose rider leans into its turns and
// turns round riding backwards. The pilot watches a lap, calls the car in and sends it out,
// rides the board north, turning and then backing, gets off and walks back to the strip.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kCircuitStart = 3732.0f, kCircuitEnd = 3857.0f;

void buildCircuitStation(std::vector<std::string>& journal);
void playCircuitStation(LevelPlayer& player);

}  // namespace content

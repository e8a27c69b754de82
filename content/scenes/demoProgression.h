// The progression part of the demo level: the level's mission "Clear The Yard" is given at the
// start, its objectives follow what the run does (the pilot passing the lookout, the target
// dummy dying, the door key picked up), experience and levels rise from the kill and the
// objectives, and at kMapOpenTime the pilot opens the map with its map button and closes it
// again. The journal gets the mission's progress and the map's player position.
#pragma once

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kMapOpenTime = 140.0f, kMapCloseTime = 143.0f;
// The lookout the pilot passes on the strip before the damage area.
inline constexpr float kLookoutX = 9.5f, kLookoutZ = -2.5f;

// Builds the mission manager and station with the level's mission, the lookout, the dummy's
// reward and the map model (one building, one floor, the level's areas as map parts). Call it
// after the damage and items areas are built.
void buildProgressionArea(std::vector<std::string>& journal);

// Gives the player its stats, experience and levels, skills and map, and the map button of its
// action table.
void addPlayerProgression(engine::SceneObject& player, std::vector<std::string>& journal);

}  // namespace content

// The proving ground's watchtower, on the north-east ground (x 221..231, z 78..91): a tower of
// three floors whose map is a building of its own on the level's map. Walking in through its
// door makes it the map's building (a change-building trigger inside the door; one outside
// gives the map back the ground); the map menu, opened there, shows the floor the player
// stands on, and the map's floor keys (the Up and Down arrows, read only while the map is
// open) step through the tower's floors one at a time. Supplies hung in the stair well on the
// top floor drop to the ground floor at the hatch lever by the door; the well's trigger on each
// floor moves their map icon to the floor they fall through, so only the ground floor shows it.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"

namespace content {

struct LevelPlayer;

inline constexpr float kMapFloorsStart = 11540.0f, kMapFloorsEnd = 11795.0f;

// The map's floor keys: read only while the map is open, when the camera's lock-on and
// look-behind keys are not.
inline constexpr const char* kMapFloorsGroup = "Map Floors";
inline constexpr engine::KeyCode kNextFloorKey = engine::KeyCode::UpArrow;
inline constexpr engine::KeyCode kPreviousFloorKey = engine::KeyCode::DownArrow;

// The tower and its triggers.
void buildMapFloorsStation(std::vector<std::string>& journal);
// The tower's building on the level's map, the map's floor keys, and the hands that walk in
// and step through the floors.
void playMapFloorsStation(LevelPlayer& player);

}  // namespace content

// The map travel area on the open strip, played after the other areas of the course: a signal
// mast, the mission's next target, carries a marker on the HUD (over it on screen, an arrow at
// the screen's edge off it, with its distance) and an icon on the map; two quick travel
// stations stand at the strip's ends; a survey trigger halfway discovers the west field on the
// map. The pilot (arriving from the armory at the strip's west end) finds the west station,
// opens the map (icons shown), asks for a quick travel with no found station selected
// (refused), closes it, runs east through the survey (the zone is discovered) past the mast (its
// marker is reached) to the east station, opens the map, picks the west station's beacon and
// travels back to it. The area's posts and the mast are solid only in its window: before it,
// the other areas' walks cross the strip where they stand.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kMapTravelStart = 440.0f, kMapTravelEnd = 466.0f;

// Builds the mast, the stations, the survey zone, the map's new part and icon types, and the
// screen markers manager. Needs the level's map creator (built by the progression area).
void buildMapTravelArea(std::vector<std::string>& journal);

// The driver that opens the map, clicks the icons and buttons and reports, and the player's
// screen markers.
void addMapTravelDriver(engine::SceneObject& player, std::vector<std::string>& journal);

// The pilot's walks through the area.
std::vector<DemoPilot::Step> mapTravelAreaSteps();

}  // namespace content

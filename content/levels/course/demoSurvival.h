// The survival area of the demo level: a radiation zone in the west (x -45..-22, z -20..20), the
// survival bars on the HUD, and the player's survival parameters, which drain through the whole
// run. The pilot walks into the zone along the open ground south of the motor area, lets the
// radiation hurt it, walks out, eats the canned food with its quick-use key "2" and returns to
// the strip south of the course.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kSurvivalStart = 168.0f, kSurvivalEnd = 185.0f;
// The canned food is eaten a second after the player left the zone, at the latest at this time.
inline constexpr float kSurvivalEatTime = 190.0f;
// Radiation added per second inside the zone; it keeps the player below the red stages.
inline constexpr float kZoneRadiationRate = 16.0f;

// Builds the radiation zone.
void buildSurvivalArea(std::vector<std::string>& journal);

// The survival area's move on the player: the can eaten after the radiation zone.
void addSurvivalAreaDriver(engine::SceneObject& player);

// The pilot's steps through the area.
std::vector<DemoPilot::Step> survivalAreaSteps();

}  // namespace content

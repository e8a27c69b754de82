// The hazard yard on the open ground at the course's north edge (x 5..15, z 38..49), played
// late in the course: the player shoots a barrel that breaks into pieces, a turret-like
// standalone shooter on a post fires at him and the red damage overlay shows each hit, he
// crosses a damage plate and stands on a healing plate until his health is full. The yard is
// set out as the window opens and taken away as it ends; the player runs there along the open
// ground east of the course (x 15..17, between the ledge and the camera wall) and back.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kHazardsStart = 645.0f, kHazardsEnd = 690.0f;

// Notes the area in the journal; the driver sets it out when its window opens.
void buildHazardsArea(std::vector<std::string>& journal);

// Adds the hands that play the area to the player.
void addHazardsAreaDriver(engine::SceneObject& player, std::vector<std::string>& journal);

// The pilot's walks to the yard, over the plates and back to the strip.
std::vector<DemoPilot::Step> hazardsAreaSteps();

}  // namespace content

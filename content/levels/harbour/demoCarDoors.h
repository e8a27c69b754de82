// The car with doors, north of the strip: the player walks to the driver's door and gets in with
// the use key through the seat's enter action (he steps to the door and climbs in, seated only
// when the action is over), sits a moment, and gets out through the exit action with the use key
// again (the standing car is held by its brakes while he climbs out beside the door).
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace content {

inline constexpr float kCarDoorsStart = 705.0f, kCarDoorsEnd = 745.0f;

// The car, its seat's enter and exit actions and the area's driver.
void buildCarDoorsArea(std::vector<std::string>& journal);

// The pilot's walk to the door and back to the strip.
std::vector<DemoPilot::Step> carDoorsAreaSteps();

}  // namespace content

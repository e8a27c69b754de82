// The traversal course on the east edge of the outskirts (x 40 to 49): the player climbs a rope
// onto a platform, jumps at the tall wall beyond it, clings and wall-jumps back, drops off the
// platform, runs along the west wall, grinds the rail to the north end and walks the balance
// beam back south, then returns to the strip. The stick and the jump drive every move.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kTraversalCourseStart = 705.0f, kTraversalCourseEnd = 750.0f;

// The rope, the platform, the walls, the rail and the beam with their volumes, standing only
// while the course runs.
void buildTraversalCourseArea(std::vector<std::string>& journal);

// The walk from the strip to the rope, started before the window so that the player is there
// soon after it opens.
std::vector<DemoPilot::Step> traversalCourseApproachSteps();

// The course's driver and the player's wall-run, wall-slide, rail, beam and rope modes (switched
// on only in this window).
void addTraversalCourseDriver(engine::SceneObject& player, DemoPilot& pilot,
                              std::vector<std::string>& journal);

}  // namespace content

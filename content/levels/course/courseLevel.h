// The first level of the demo: the course (stairs, a slope, a ledge, the tap-to-move walk past
// the bell) and the yard around it, with the motor, damage, items, camera, firearms, save,
// survival, gravity, strafe, projectile and mission-board areas.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/levelNames.h"

namespace content {

// Height of the top of the course's raised ledge, in metres.
inline constexpr float kLedgeHeight = 1.5f;

// After the walk off the ledge the pilot switches tap-to-move on at kTapStart seconds and taps
// the ground at (kTapPointX, 0, kTapPointZ); on the way the player passes the bell's trigger.
// The whole course is over by kCourseSeconds of game time.
inline constexpr float kTapStart = 16.5f;
inline constexpr float kTapPointX = 14.0f, kTapPointZ = 4.0f;
inline constexpr float kCourseSeconds = 25.5f;
struct LevelPlan;

// The level's areas with their windows, as the level is built from them.
const LevelPlan& coursePlan();

// Builds the level into the current scene; lines describing what happens are appended to
// `journal`.
void buildCourseLevel(std::vector<std::string>& journal);

}  // namespace content

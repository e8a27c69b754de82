// The demo level: a small scene built in code, used by the demo program and by tests.
#pragma once

#include <string>
#include <vector>

namespace content {

// Height of the top of the demo level's raised ledge, in metres.
inline constexpr float kLedgeHeight = 1.5f;

// After the walk off the ledge the pilot switches tap-to-move on at kTapStart seconds and taps
// the ground at (kTapPointX, 0, kTapPointZ); on the way the player passes the bell's trigger.
// The whole course is over by kCourseSeconds of game time.
inline constexpr float kTapStart = 16.5f;
inline constexpr float kTapPointX = 14.0f, kTapPointZ = 4.0f;
inline constexpr float kCourseSeconds = 25.5f;

// The scripted run plays every area of the level by this time (tools/demo.sh runs it whole).
inline constexpr float kDemoRunSeconds = 452.0f;

// Registers the demo scenes ("MainMenu", "DemoLevel", "Loading Screen Scene") in the build list.
// Lines describing what happens while the level runs are appended to `journal`.
void registerDemoScenes(std::vector<std::string>& journal);

}  // namespace content

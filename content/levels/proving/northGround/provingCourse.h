// The proving ground's course on the north ground past the lab (x -16..-6, z 50..72): a start
// post whose use starts, or starts again, a course of three points to reach in order against a
// timer on the HUD that each point reached extends; a marker on the screen shows each point, and
// a lamp on the post lights green when the course is run through and red when it ends
// incomplete. The pilot runs it through, then starts it again and runs to the second point first.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kCourseStart = 3442.0f, kCourseEnd = 3537.0f;

void buildCourseStation(std::vector<std::string>& journal);
void playCourseStation(LevelPlayer& player);

}  // namespace content

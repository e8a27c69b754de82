// The damage area of the demo level (x -3..9, z -20..-3): a target dummy whose body parts take
// hits (the head a weak spot) from a vent under it, dies and gets up again, and a hot floor the
// player walks across and survives. The pilot plays this area between kDamageAreaStart and
// kDamageAreaEnd seconds, starting and ending on the open strip south of the course.
#pragma once

#include <string>
#include <vector>

namespace content {

inline constexpr float kDamageAreaStart = 45.0f, kDamageAreaEnd = 58.0f;

// Builds the area; lines about hits, deaths and resurrections are appended to `journal`.
void buildDamageArea(std::vector<std::string>& journal);

}  // namespace content

// The proving ground's turret robot, west of the special arms (x -14..-8, z -8..-17): a robot
// whose machine gun and cannon hang lowered until its button is used, a target to its south.
// The button raises both guns (their clips play forward) and sets the machine gun firing; used
// again it lowers them (the clips play back) and the gun stops. The pilot uses the button, lets
// the gun fire at the target and uses it again.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kTurretStart = 590.0f, kTurretEnd = 630.0f;

void buildTurretStation(std::vector<std::string>& journal);
void playTurretStation(LevelPlayer& player);

}  // namespace content

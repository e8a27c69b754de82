// The watch post area of the compound, south-west of the strip (x -26..1, z -40..-18): the player
// orders the friendly guard Oren to follow him (key 7) and, a few steps on, to wait (key 8); he
// fires a shot north of a wall, the bandit posted behind the wall hears it, comes round to the
// spot, looks about and goes back to his post; the player throws a grenade (key 9) at a second
// bandit, who runs from it; a bandits' turret by the devices building tracks the player and fires
// at him while he waits in its field. Then the pilot walks back to the strip.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kWatchPostStart = 505.0f, kWatchPostEnd = 545.0f;

// Builds the wall, the two bandits, the guard and the turret; all of them sleep (inactive or
// switched off) outside the area's window.
void buildWatchPostArea(std::vector<std::string>& journal);

// Gives the player the area's keys ("Watch Post" group: 7 follow, 8 wait, 9 grenade, 6 draw or
// holster) and the driver that presses them and fires the shot through the input layer.
void addWatchPostAreaDriver(engine::SceneObject& player, std::vector<std::string>& journal);

std::vector<DemoPilot::Step> watchPostAreaSteps();

}  // namespace content

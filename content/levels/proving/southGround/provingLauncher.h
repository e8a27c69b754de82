// The proving ground's launcher range on the south ground (x -4..4, z -52..-62): an energy
// carbine whose rounds are paid from the player's energy (the HUD's energy bar drops with each
// shot), with a grenade launcher mounted under its barrel that fires on a key of its own and
// holds one grenade at a time, reloaded from its own reserve. Two dummies stand side by side:
// the carbine's rounds hit one, the grenade's blast both. The pilot takes the carbine up, fires
// it twice, fires the launcher until its reserve is spent, and tries the launcher's key again
// with the carbine put away.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"

namespace content {

struct LevelPlayer;

inline constexpr float kLauncherStart = 2560.0f, kLauncherEnd = 2622.0f;

// The mounted launcher's fire key.
inline constexpr engine::KeyCode kLauncherKey = engine::KeyCode::F7;

void buildLauncherStation(std::vector<std::string>& journal);
void playLauncherStation(LevelPlayer& player);

}  // namespace content

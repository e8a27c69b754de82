// The proving ground's flying turret, in the east yard's south half (x 100..114, z -22..-6): a
// power that brings out the player's own turret, which hovers at his shoulder, and a key that
// hands it between the player and its own targeting; a bandit dozes on a post within its
// sight and a target board stands west of him. Out under the player's hand, the turret is
// carried up to the bandit and let go there to pick its target itself, and shoots him; taken in
// hand again, it fires where the player looks while he holds the fire key, and after the release it
// goes back to its own targeting. The power puts it away.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"

namespace content {

struct LevelPlayer;

inline constexpr float kFlyingTurretStart = 2972.0f, kFlyingTurretEnd = 3062.0f;
// The turret's keys: the hand-over between the player and its own targeting, and the fire.
inline constexpr engine::KeyCode kTurretControlKey = engine::KeyCode::Keypad1;
inline constexpr engine::KeyCode kTurretFireKey = engine::KeyCode::Keypad2;

void buildFlyingTurretStation(std::vector<std::string>& journal);
void playFlyingTurretStation(LevelPlayer& player);

}  // namespace content

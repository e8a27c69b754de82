// The proving ground's teleport, on the ability ground west of the spell ground (x -118..-100,
// z -9..7): a plinth 1.5 m high that no walk climbs, and the player's teleport ability on F13:
// held a moment it aims where the view meets a surface, and let go it flies him there. The
// pilot taps the key too briefly and aims at the open sky (neither moves him), teleports onto
// the plinth, then down to the ground north-east of it, and walks back.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"

namespace content {

struct LevelPlayer;

inline constexpr float kTeleportStart = 5785.0f, kTeleportEnd = 5875.0f;
inline constexpr engine::KeyCode kTeleportKey = engine::KeyCode::F13;

void buildTeleportStation(std::vector<std::string>& journal);
void playTeleportStation(LevelPlayer& player);

}  // namespace content

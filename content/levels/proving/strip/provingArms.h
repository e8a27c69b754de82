// The proving ground's special arms, south of the arrival strip, side by side along x:
//   the flamethrower (a fire weapon whose magazine is its fuel; its flame burns a target)  x -6..-2
//   the healer (a beam weapon that heals a hurt friend and, switched over, drains a dummy)  x 2..8
// Both are the player's own fire weapons, added to his weapons for this level: he selects one
// with the next-weapon key, draws it, aims and holds the fire button on the target.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"

namespace content {

struct LevelPlayer;

inline constexpr float kFlamethrowerStart = 495.0f, kFlamethrowerEnd = 535.0f;
inline constexpr float kHealerStart = 540.0f, kHealerEnd = 585.0f;

// The healer's switch between healing and draining.
inline constexpr engine::KeyCode kHealerModeKey = engine::KeyCode::K;

void buildFlamethrowerStation(std::vector<std::string>& journal);
void playFlamethrowerStation(LevelPlayer& player);

void buildHealerStation(std::vector<std::string>& journal);
void playHealerStation(LevelPlayer& player);

}  // namespace content

// The proving ground's fall tower in the far north-east (x 56..60, z 164..168, 20 m high), its
// ramp rising west to its top from x 96. Round the tower and its landing ground the jump held
// slows a fall (the air's sensor lets the player's motor take the held jump as a slow fall only
// there). A free fall from the top is sped up while Help is held (the fall's turbo, the floating
// keys' Faster); the dive key (C) pressed in the fall readies a roll on landing, which Right
// Bracket calls off again. The tower's west face is a climbing wall, slid down while Tab is held.
// The pilot jumps off holding the jump, walks off twice more, speeding the falls up, the first
// time rolling as he lands and the second calling the roll off, then climbs the west face and
// slides down it.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"

namespace content {

struct LevelPlayer;

inline constexpr float kFallTowerStart = 9845.0f, kFallTowerEnd = 10190.0f;

// The tower's keys: the slide down the climbing wall shares Tab with the floating keys' and the
// plane's, the roll's call-off Right Bracket: nobody climbs while floating or at a vehicle's
// controls, and the roll is readied only in a fall.
inline constexpr engine::KeyCode kSlideDownKey = engine::KeyCode::Tab;
inline constexpr engine::KeyCode kCallOffRollKey = engine::KeyCode::RightBracket;

void buildFallTowerStation(std::vector<std::string>& journal);
void playFallTowerStation(LevelPlayer& player);

}  // namespace content

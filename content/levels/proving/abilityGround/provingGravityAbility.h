// The proving ground's gravity ability, on the ability ground's north side (x -116..-100,
// z 12..20): a canopy 4 m over the ground and the player's gravity ability on F14, whose press
// turns his gravity upside down (he falls up onto the canopy's underside and stands there) and
// whose next press gives him the world's gravity back. The pilot presses it under the canopy,
// stands on its underside a moment, drops back down and walks back.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"

namespace content {

struct LevelPlayer;

inline constexpr float kGravityAbilityStart = 5880.0f, kGravityAbilityEnd = 5975.0f;
inline constexpr engine::KeyCode kGravityAbilityKey = engine::KeyCode::F14;

void buildGravityAbilityStation(std::vector<std::string>& journal);
void playGravityAbilityStation(LevelPlayer& player);

}  // namespace content

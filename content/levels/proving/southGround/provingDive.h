// The proving ground's dive range on the south ground (x -31..-23, z -53..-73): with a weapon
// drawn, the dive key (F12) throws the player forward in slow motion, the level's clock at half
// speed while he is in the air, and he gets up once he has landed. A plate stands ahead. The
// pilot draws the pistol, aims at the plate, dives and shoots it twice in the air.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"

namespace content {

struct LevelPlayer;

inline constexpr float kDiveStart = 2825.0f, kDiveEnd = 2882.0f;

inline constexpr engine::KeyCode kDiveKey = engine::KeyCode::F12;

void buildDiveStation(std::vector<std::string>& journal);
void playDiveStation(LevelPlayer& player);

}  // namespace content

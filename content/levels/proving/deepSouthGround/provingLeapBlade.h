// The proving ground's leap blade on the deep south ground (x 26..34, z -147..-164): a blade
// taken from its rack is thrown (F1) into a wooden post 12 m off, and Mouse 5, while it is stuck
// there, flies the player to it, where he takes it back into his hand. The pilot tries Mouse 5
// with the blade in hand, throws it into the post, flies to it and sheathes it.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"

namespace content {

struct LevelPlayer;

inline constexpr float kLeapBladeStart = 10455.0f, kLeapBladeEnd = 10575.0f;
inline constexpr engine::KeyCode kLeapKey = engine::KeyCode::Mouse5;

void buildLeapBladeStation(std::vector<std::string>& journal);
void playLeapBladeStation(LevelPlayer& player);

}  // namespace content

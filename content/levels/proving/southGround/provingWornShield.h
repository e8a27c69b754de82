// The proving ground's worn shield on the south ground (x 24..28, z -55..-59): a kite shield the
// player straps on (F8) and raises (F11 held) against a sparring arm that strikes whoever stands
// in its reach. Each blow the raised shield takes wears it; the HUD shows what is left of it,
// and once it is worn through it breaks and comes off the arm. The pilot straps it on, raises it
// and takes the blows until it breaks, and one more without it.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"

namespace content {

struct LevelPlayer;

inline constexpr float kWornShieldStart = 2747.0f, kWornShieldEnd = 2820.0f;

inline constexpr engine::KeyCode kWornShieldKey = engine::KeyCode::F8;
inline constexpr engine::KeyCode kWornShieldBlockKey = engine::KeyCode::F11;

void buildWornShieldStation(std::vector<std::string>& journal);
void playWornShieldStation(LevelPlayer& player);

}  // namespace content

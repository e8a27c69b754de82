// The proving ground's sphere mode, on the north ground past the lab (x -34..-22, z 50..66): the
// player turns himself into a rolling ball with a key (Keypad 7), rolls north to a wall and climbs
// its face while he holds the climb key (Keypad 8) or after the climb switch (Keypad 9), then
// turns back into himself. The ball is spawned from its template at the first switch and kept,
// hidden, between uses.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"

namespace content {

struct LevelPlayer;

inline constexpr float kSphereModeStart = 3337.0f, kSphereModeEnd = 3437.0f;

// The player's key that switches the sphere mode, and the ball's climb keys (held, and the
// switch), read by the ball's router while the player rolls.
inline constexpr engine::KeyCode kSphereModeKey = engine::KeyCode::Keypad7;
inline constexpr engine::KeyCode kSphereClimbKey = engine::KeyCode::Keypad8;
inline constexpr engine::KeyCode kSphereClimbSwitchKey = engine::KeyCode::Keypad9;

void buildSphereModeStation(std::vector<std::string>& journal);
void playSphereModeStation(LevelPlayer& player);

}  // namespace content

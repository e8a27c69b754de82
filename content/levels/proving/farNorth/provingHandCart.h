// The proving ground's hand cart in the far north (x 12..26, z 108..116): a cart with a seat,
// braked where it stands. The use key seats the player (the cart is a simple ride: his motor,
// collider and body rest while he sits), and getting on lets the brake off and gives the cart a
// shove west, so that it rolls a few metres with him aboard. The cart's own get-off key (Help)
// sets him down beside it, but only once the cart has slowed to a walk: while it rolls faster
// its speed condition refuses the get-off, and refuses getting on likewise. The pilot gets on,
// tries to get off while it rolls, and gets off once it stands.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"

namespace content {

struct LevelPlayer;

inline constexpr float kHandCartStart = 7310.0f, kHandCartEnd = 7445.0f;

// The cart's get-off key.
inline constexpr engine::KeyCode kGetOffKey = engine::KeyCode::Help;

void buildHandCartStation(std::vector<std::string>& journal);
void playHandCartStation(LevelPlayer& player);

}  // namespace content

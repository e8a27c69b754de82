// The proving ground's hook yard on the north ground past the lab (x 20..34, z 50..70): a crate
// on a ledge, the hook's target within the reach of its volume, so that the player who walks
// into that volume sees the target marked and his hook aims at it; the hook (Slash) catches the
// crate and pulls it down to him, its rope drawn from his hand while it holds.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"

namespace content {

struct LevelPlayer;

inline constexpr float kHookYardStart = 3642.0f, kHookYardEnd = 3727.0f;

inline constexpr engine::KeyCode kHookThrowKey = engine::KeyCode::Slash;

void buildHookYardStation(std::vector<std::string>& journal);
void playHookYardStation(LevelPlayer& player);

}  // namespace content

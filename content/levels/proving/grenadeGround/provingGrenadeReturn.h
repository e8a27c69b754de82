// The proving ground's grenade return, on a ground of its own south of the far south ground
// (x -40..40, z -115..-140), reached down the lane at x -9: a bandit, the Grenadier, whose
// "Throw Grenade" ability throws back a live grenade that lands near him. The player carries one
// grenade and throws it on Keypad 9 (held: in hand, let go: thrown where he looks); landing by
// the Grenadier it is handed to his ability, and the Grenadier turns to the player, waits a
// moment and throws it back at him before its fuse runs out. The pilot throws it and watches
// where it lands twice and whom its blast hurts.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"

namespace content {

struct LevelPlayer;

inline constexpr float kGrenadeReturnStart = 10580.0f, kGrenadeReturnEnd = 10730.0f;

// The player's grenade throw: pressed takes the grenade in hand, let go throws it. It shares its
// key with the sphere's climb switch, which only the rolling ball reads.
inline constexpr engine::KeyCode kGrenadeThrowKey = engine::KeyCode::Keypad9;

// The grenade ground and its lane from the far south ground, laid once by the first station
// built on it.
void provingGrenadeGround();

void buildGrenadeReturnStation(std::vector<std::string>& journal);
void playGrenadeReturnStation(LevelPlayer& player);

}  // namespace content

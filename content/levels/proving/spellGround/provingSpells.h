// The proving ground's spell circle, on the spell ground west of the powers (x -90..-60,
// z -20..25): a circle on the ground whose inside puts the player's spell caster in its magic
// mode, two fire spells he picks with the next and previous spell keys and casts with the cast
// key (a fire wave thrown over three posts ahead of him, and a lance that reaches the far post
// alone), each spending his energy, once the fire magic's pickup beside the circle has given him
// the general power that lets them be cast; and the drain, whose key takes a bandit's health
// while the view rests on him and gives the player energy for it. The pilot tries a cast outside
// the circle and one inside before the pickup, takes the pickup, casts the wave, picks the lance
// and casts it, drains the bandit (stopping once by hand), and walks out of the circle and back
// to the strip.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"

namespace content {

struct LevelPlayer;

inline constexpr float kSpellCircleStart = 2415.0f, kSpellCircleEnd = 2485.0f;

// The spells' keys, in the level's "Spells" group.
inline constexpr engine::KeyCode kCastSpellKey = engine::KeyCode::F3,
                                 kNextSpellKey = engine::KeyCode::F4,
                                 kPreviousSpellKey = engine::KeyCode::F5;
// The drain's key, in the level's "Drain" group.
inline constexpr engine::KeyCode kDrainKey = engine::KeyCode::F6;

void buildSpellCircleStation(std::vector<std::string>& journal);
void playSpellCircleStation(LevelPlayer& player);

}  // namespace content

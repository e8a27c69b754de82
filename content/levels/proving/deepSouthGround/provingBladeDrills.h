// The proving ground's blade drills on the deep south ground (x 0..12, z -148..-156): two
// racks, each with a blade and a dummy before it. The drill sabre has two extra actions, a
// thrust and a sweep, each an attack of its own: Num Lock picks the next one, whose icon the HUD
// shows, and Mouse 5 strikes with it. The stance blade has two sets of attacks, a quick one and
// a heavy one: Num Lock changes to the next set, and the left mouse button attacks with it. The
// pilot takes each blade from its rack, strikes its dummy with each action or set and sheathes
// it.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"

namespace content {

struct LevelPlayer;

inline constexpr float kBladeDrillsStart = 10320.0f, kBladeDrillsEnd = 10450.0f;
inline constexpr engine::KeyCode kNextMeleeActionKey = engine::KeyCode::Numlock,
                                 kMeleeActionKey = engine::KeyCode::Mouse5;

void buildBladeDrillsStation(std::vector<std::string>& journal);
void playBladeDrillsStation(LevelPlayer& player);

}  // namespace content

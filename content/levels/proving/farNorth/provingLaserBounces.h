// The proving ground's bounce lab, north of the far north (x -30..0, z 125..150): an emitter
// shines a bouncing (refraction) beam west across a court between two mirror walls. The player's
// shield ability ([ raises it, on the lab's ground only) catches the beam in its force field, and
// while he aims a power (U) his own beam carries it on from his view, bouncing between the
// mirrors as often as its limit allows. The console at the court's south-east corner opens the
// lab's menu, whose slider sets that limit (a click, or a finger on a phone). The pilot raises
// the shield, catches the beam and aims it (two bounces), moves the slider to five at the
// console, catches and aims it again (five bounces), and walks back.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"

namespace content {

struct LevelPlayer;

inline constexpr float kLaserBouncesStart = 8780.0f, kLaserBouncesEnd = 9380.0f;

// The shield's key: the same as the harbour's shield; it reaches the shield only on the lab's
// ground, where no plane is flown (the airfield's roll-left is the same key at its controls).
inline constexpr engine::KeyCode kLabShieldKey = engine::KeyCode::LeftBracket;

void buildLaserBouncesStation(std::vector<std::string>& journal);
void playLaserBouncesStation(LevelPlayer& player);

}  // namespace content

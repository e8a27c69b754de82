// The proving ground's mechanism, north of everything (x 12..18, z 21..27): a bolt on a rail
// that, slid home, sets a flywheel turning; a gear on a table that, set into the gear lock's
// socket and turned upright there, engages the lock, turns its rotor and opens its hatch. The
// player takes each by aiming at it with ' (the grab by aim) and works it with the view: a
// held bolt slides as the view turns away from it, a seated gear turns while it is held. The
// pilot slides the bolt home, carries the gear to the socket and turns it until the lock
// engages.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"

namespace content {

struct LevelPlayer;

inline constexpr float kMechanismStart = 2060.0f, kMechanismEnd = 2120.0f;
// The grab by aim, a key of this ground's table.
inline constexpr engine::KeyCode kGrabByAimKey = engine::KeyCode::Quote;

void buildMechanismStation(std::vector<std::string>& journal);
void playMechanismStation(LevelPlayer& player);

}  // namespace content

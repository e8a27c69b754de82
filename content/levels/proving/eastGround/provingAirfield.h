// The proving ground's airfield, in the circuit's infield (a runway at x 165 from z -15 north,
// on the circuit's ground far east). A light plane stands at the runway's south end: its
// cockpit's instruments (altitude, speed, roll, whether it can land, its engines) show while it
// is flown. Tab takes it off and lands it, the bracket keys roll it left and right. The pilot
// walks out along the causeway, gets in, takes off, rolls left and back, lands, gets out and
// walks back to the strip.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"

namespace content {

struct LevelPlayer;

inline constexpr float kAirfieldStart = 3862.0f, kAirfieldEnd = 3977.0f;

// The flight keys, in the proving level's table while the plane stands there.
inline constexpr engine::KeyCode kTakeOffOrLandKey = engine::KeyCode::Tab;
inline constexpr engine::KeyCode kRollLeftKey = engine::KeyCode::LeftBracket;
inline constexpr engine::KeyCode kRollRightKey = engine::KeyCode::RightBracket;

void buildAirfieldStation(std::vector<std::string>& journal);
void playAirfieldStation(LevelPlayer& player);

}  // namespace content

// The proving ground's sail boat, on the car yard's pond (x 240..256, z 34..50, east of the
// circuit): a boat with a sail and a motor, and a wind that blows north over the pond. The pilot
// walks out across the circuit, gets in at the pond's west edge, switches the boat to the wind,
// hoists the sail and sails north before the wind, lowers it, goes back to the motor, gets out
// and walks back to the strip.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"

namespace content {

struct LevelPlayer;

inline constexpr float kSailBoatStart = 11090.0f, kSailBoatEnd = 11290.0f;

// The boat's keys at its helm: the sail up and down, the wind or the motor. Each is the car
// yard's car's key too (its horn, its refill) and the sphere's (its climb keys), read only at
// that vehicle's controls.
inline constexpr engine::KeyCode kSailBoatSailKey = engine::KeyCode::Keypad8;
inline constexpr engine::KeyCode kSailBoatWindKey = engine::KeyCode::Keypad9;

void buildSailBoatStation(std::vector<std::string>& journal);
void playSailBoatStation(LevelPlayer& player);

}  // namespace content

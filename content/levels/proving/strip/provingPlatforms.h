// The proving ground's platforms, east of the closet (x 24..40, z 4..14), side by side: a
// one-way ledge over the player's head (passed through from below with a jump, stood on, dropped
// through with the stick pulled back), a turntable that turns a quarter round about its middle and
// pauses (the player standing on it rides the turn), and a hoist that travels its waypoints up to a
// high ledge while the player rides and stops when he steps off.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kOneWayLedgeStart = 185.0f, kOneWayLedgeEnd = 215.0f;
inline constexpr float kTurntableStart = 220.0f, kTurntableEnd = 265.0f;
inline constexpr float kHoistStart = 270.0f, kHoistEnd = 315.0f;

void buildOneWayLedgeStation(std::vector<std::string>& journal);
void playOneWayLedgeStation(LevelPlayer& player);

void buildTurntableStation(std::vector<std::string>& journal);
void playTurntableStation(LevelPlayer& player);

void buildHoistStation(std::vector<std::string>& journal);
void playHoistStation(LevelPlayer& player);

}  // namespace content

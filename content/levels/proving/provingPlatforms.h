// The proving ground's platforms, east of the closet (x 24..40, z 4..14), side by side: a
// one-way ledge (passed through from below with a jump, stood on, dropped through with the
// back key), a turnstile bar that turns a quarter round about its middle and pauses (it holds
// the player back while across his way and lets him through once it has turned), and a hoist that
// travels its waypoints up to a high ledge while the player rides and stops when he steps off.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kOneWayLedgeStart = 195.0f, kOneWayLedgeEnd = 225.0f;
inline constexpr float kTurnstileStart = 225.0f, kTurnstileEnd = 270.0f;
inline constexpr float kHoistStart = 270.0f, kHoistEnd = 315.0f;

void buildOneWayLedgeStation(std::vector<std::string>& journal);
void playOneWayLedgeStation(LevelPlayer& player);

void buildTurnstileStation(std::vector<std::string>& journal);
void playTurnstileStation(LevelPlayer& player);

void buildHoistStation(std::vector<std::string>& journal);
void playHoistStation(LevelPlayer& player);

}  // namespace content

// The proving ground's remote ball, on the spell ground's west side (x -84..-80, z -17..24): a
// loose ball that carries a rolling controller of its own, which the player's remote control
// takes over when his view rests on it. Controlled, the stick rolls it along the view, the run
// key makes it run, the crouch key brakes it and the fire-power key gives it an impulse; the
// remote control's key hands it back, a loose ball again. The pilot takes it over, rolls it,
// runs, brakes, gives it an impulse and lets it go, and walks back to the strip.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kRemoteBallStart = 2490.0f, kRemoteBallEnd = 2555.0f;

void buildRemoteBallStation(std::vector<std::string>& journal);
void playRemoteBallStation(LevelPlayer& player);

}  // namespace content

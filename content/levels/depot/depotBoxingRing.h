// The boxing ring, in the depot's south-east (x 10..40, z -40..-10): a bandit waits in a roped
// square of mat. The player runs to the ring, puts his fists up (Z) and jabs (L); the bandit
// blocks the jab and counters at once. The player then drops his fists and straps on a round
// shield with no weapon in hand (H); its block (O held) stops the bandit's next blow outright.
// With the shield off, the fists go up again until the bandit is down, and the player runs
// back to the arrival strip.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kBoxingRingStart = 180.0f, kBoxingRingEnd = 230.0f;

// The ring, its shield's templates and the bandit (still until the window opens).
void buildBoxingRingArea(std::vector<std::string>& journal);

// Gives the player his fists, the shield and the area's keys, and the driver that plays it.
void playBoxingRingArea(LevelPlayer& player);

}  // namespace content

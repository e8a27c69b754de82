// The shield and stealth area, in the harbour's south-west: the player walks from the arrival
// strip to a stand facing a bandit, raises his shield from the abilities d-pad ("[" is the
// d-pad's up, the shield; "]" its down, stealth) and lets the bandit's shots hit it (his health
// stays as it was), throws the caught shots back, lowers the shield (it cools down), slips into
// stealth until the bandit loses him, comes out of it, and walks back onto the strip.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kShieldStart = 485.0f, kShieldEnd = 545.0f;

// The bandit (asleep until the window) and the area's driver object.
void buildShieldArea(std::vector<std::string>& journal);

// Gives the player the abilities manager (found or added) with the shield and stealth, the
// abilities HUD with its d-pad and the area's keys, and the area's driver.
void playShieldArea(LevelPlayer& player);

}  // namespace content

// The proving ground's camera tour, on the lookout's ground south of the beacon (x 53..68,
// z -6..-14): a platform whose step starts a scripted shot (the player is held, his HUD hidden,
// while the camera flies three points round the beacon looking at it, then glides back onto his
// rig), a thunder plate beside it whose step shakes the camera of whoever stands near it by the
// scene's named shake "Thunder", a spyglass whose use puts the camera in a holder high over the
// beacon until it is used again, and a tower gate whose every step swaps the player's camera for
// the tower's or back.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kCameraTourStart = 1750.0f, kCameraTourEnd = 1835.0f;

void buildCameraTourStation(std::vector<std::string>& journal);
void playCameraTourStation(LevelPlayer& player);

}  // namespace content

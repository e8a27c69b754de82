// The proving ground's smartphone, on the lookout's ground (x 70..78, z -5..5): a phone the
// player takes out like a weapon (its screen shows what its camera sees while it is drawn, the
// fire button takes a picture with a flash into the captures folder), a statue that reports being
// photographed, and a photo spot before it: a picture taken from the marked place, the statue in
// frame, solves the spot and lights its lamp; one taken from elsewhere does not.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kSmartphoneStart = 1675.0f, kSmartphoneEnd = 1745.0f;

void buildSmartphoneStation(std::vector<std::string>& journal);
void playSmartphoneStation(LevelPlayer& player);

}  // namespace content

// The proving ground's sleep dart, in the east yard's south-east corner (x 106..115,
// z -25..-17): a bandit dozing on his post and a dart pistol for the player, whose dart sedates
// whom it hits; while the bandit sleeps, sleep icons rise over him, their colour turning from
// white to red as the sedation runs out. The pilot takes the pistol, fires a dart at the bandit,
// watches the icons and the bandit waking, and walks back to the strip.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kSleepDartStart = 4850.0f, kSleepDartEnd = 4945.0f;

void buildSleepDartStation(std::vector<std::string>& journal);
void playSleepDartStation(LevelPlayer& player);

}  // namespace content

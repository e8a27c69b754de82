// The proving ground's strongroom, north of everything (x 17..24, z 34..40): a small vault
// whose front wall and bars fade out when its switch is used, and stop blocking; used again, they
// fade back in and block once more. A coin pouch lies inside. The pilot walks up against the wall
// (it holds), uses the switch, walks in for the pouch and out again, and shuts the vault.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kVaultStart = 1985.0f, kVaultEnd = 2055.0f;

void buildVaultStation(std::vector<std::string>& journal);
void playVaultStation(LevelPlayer& player);

}  // namespace content

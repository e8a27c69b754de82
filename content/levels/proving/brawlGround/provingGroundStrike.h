// The proving ground's ground strikes, on the brawl ground's south-east (x 104..111, z 16..22): a
// rack hands the player a blade whose slash strikes the ground at his feet, a stone slab and a
// wooden deck beside it. The pilot takes the blade, slashes on the slab and on the deck, and
// each strike meets the surface under him; he sheathes the blade and walks back.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kGroundStrikeStart = 4655.0f, kGroundStrikeEnd = 4740.0f;

void buildGroundStrikeStation(std::vector<std::string>& journal);
void playGroundStrikeStation(LevelPlayer& player);

}  // namespace content

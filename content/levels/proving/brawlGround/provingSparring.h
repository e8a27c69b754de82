// The proving ground's sparring ring, on the brawl ground (x 86..104, z 21..29): a partner stands
// on the ring's mat, and the mat is the place of a shared throw. Stepping into the ring puts the
// player's fists up, and the partner's reach puts him on the player's list of targets. The
// pilot asks for the throw from the ring's edge (too far from its mark: refused), jabs, which
// steps him in front of the partner facing him and makes the partner flinch, and asks again:
// the mat's throw is played by both; in a jump the jab key throws a hammer fist, which drives the
// player down to the mat at once. Leaving the ring puts the fists down and takes the partner
// off the list; the bell by the ring calls a bow of every character near it, which a second
// partner on a mat farther east is too far off to hear.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kSparringStart = 3152.0f, kSparringEnd = 3242.0f;

void buildSparringStation(std::vector<std::string>& journal);
void playSparringStation(LevelPlayer& player);

}  // namespace content

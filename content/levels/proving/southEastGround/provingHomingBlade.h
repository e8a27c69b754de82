// The proving ground's homing blade on the south-east ground (x 45..58, z -65..-80): a sword
// taken from its rack is thrown (F1) at a sled that runs to and fro across its rail; the sled
// marks the point a thrown blade homes in on, so the sword turns after it and sticks in it far
// from where it was aimed, and F1 again calls it back into the hand.
#pragma once

#include <string>
#include <vector>

#include "content/levels/proving/provingBladeThrow.h"

namespace content {

struct LevelPlayer;

inline constexpr float kHomingBladeStart = 7035.0f, kHomingBladeEnd = 7140.0f;

// Its throw key is the ground's blade throw (provingBladeThrow.h).

void buildHomingBladeStation(std::vector<std::string>& journal);
void playHomingBladeStation(LevelPlayer& player);

}  // namespace content

// The proving ground's shielded dummy, east of the healer (x 10..14, z -7..-12): a dummy whose
// energy shield (a blue shell round it) takes the hits before its health does, breaks when it
// runs out and comes back a while after the last hit. The pilot shoots it with the pistol until
// the shield breaks and the health is hit, then waits for the shield to come back.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kShieldStart = 690.0f, kShieldEnd = 740.0f;

void buildShieldStation(std::vector<std::string>& journal);
void playShieldStation(LevelPlayer& player);

}  // namespace content

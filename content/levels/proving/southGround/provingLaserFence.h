// The proving ground's laser fence on the south ground (x 4..10, z -66..-72): a red beam from an
// emitter post to a far post at chest height; whatever it touches it hurts, every moment it
// touches it. The pilot walks through it and back round its end.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kLaserFenceStart = 4574.0f, kLaserFenceEnd = 4650.0f;

void buildLaserFenceStation(std::vector<std::string>& journal);
void playLaserFenceStation(LevelPlayer& player);

}  // namespace content

// The proving ground's beam cutter on the south ground (x 30..38, z -53..-60): a weapon whose
// beam, while the fire button is held, runs from its emitter to what the view's centre rests on,
// burns it at a steady rate, and marks the spot with the HUD's laser dot. The pilot draws it,
// holds the beam on a target, lets go and puts it away.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kBeamCutterStart = 4427.0f, kBeamCutterEnd = 4501.0f;

void buildBeamCutterStation(std::vector<std::string>& journal);
void playBeamCutterStation(LevelPlayer& player);

}  // namespace content

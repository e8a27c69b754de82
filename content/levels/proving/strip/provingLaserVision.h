// The proving ground's laser vision, east of the shielded dummy (x 18..22, z -7..-12): a power
// of the player's power list whose beam from the eyes follows the view and cuts what it sweeps
// over, and a log to cut. The pilot selects the power with the next-power key, aims it, holds
// the fire-power key and sweeps the view across the log twice, then lets go.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kLaserVisionStart = 635.0f, kLaserVisionEnd = 685.0f;

void buildLaserVisionStation(std::vector<std::string>& journal);
void playLaserVisionStation(LevelPlayer& player);

}  // namespace content

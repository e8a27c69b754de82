// The proving ground's crate dispenser, among the machines north of the arrival strip (x 1..5,
// z 6..9): a machine used as a device that drops one crate a use down its chute, opens again
// once the crate has slid out of its outlet, counts the crates left on its face and retires
// when the last one is out.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kCrateDispenserStart = 320.0f, kCrateDispenserEnd = 350.0f;

void buildCrateDispenserStation(std::vector<std::string>& journal);
void playCrateDispenserStation(LevelPlayer& player);

}  // namespace content

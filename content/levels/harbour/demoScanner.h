// The scanner grounds, south of the harbour's arrival strip: the player opens the scan visor and
// scans two bandits (their weak spots marked with their multipliers), lays a mine beside a
// barrel and sets it off by hand from a few steps away, walks up a wall in gravity boots, and
// throws a grenade along its previewed arc onto a mark on the ground, then walks back to the
// strip. Keys: K scans (tap: visor on and off; hold: scan), M lays a mine, J detonates it,
// G switches the boots, T aims a grenade (held) and throws it (released).
#pragma once

#include <string>
#include <vector>

#include "engine/math/vector3.h"

namespace content {

struct LevelPlayer;

inline constexpr float kScannerStart = 225.0f, kScannerEnd = 295.0f;

// The two bandits, the barrel, the boots' wall and the grenade's mark, standing (and solid)
// only while the area runs.
void buildScannerArea(std::vector<std::string>& journal);

// Gives the player the scan visor, the mine, the boots and the grenade throw, their keys and the
// area's driver.
void playScannerArea(LevelPlayer& player);

}  // namespace content

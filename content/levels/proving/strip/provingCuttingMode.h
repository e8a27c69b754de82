// The proving ground's cutting mode, south-east of the strip (x 41..44, z -6..-10): a rack that
// hands the player a blade that can take the cutting stance, and a log before it. The pilot
// takes the blade, enters the stance with its key, turns the cutting panel with the mouse, cuts
// the log with the cut key along the panel's tilted plane, hands the mouse to the view with the
// view key (the panel holds still while the view turns) and back, and leaves the stance again.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"

namespace content {

struct LevelPlayer;

inline constexpr float kCuttingModeStart = 1230.0f, kCuttingModeEnd = 1310.0f;
// The stance is taken and left with one key, the cut made with another; in the stance a third
// hands the mouse from the panel to the view and back.
inline constexpr engine::KeyCode kCuttingModeKey = engine::KeyCode::Insert;
inline constexpr engine::KeyCode kCuttingCutKey = engine::KeyCode::Delete;
inline constexpr engine::KeyCode kCuttingViewKey = engine::KeyCode::Keypad6;

void buildCuttingModeStation(std::vector<std::string>& journal);
void playCuttingModeStation(LevelPlayer& player);

}  // namespace content

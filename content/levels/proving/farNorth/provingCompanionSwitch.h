// The proving ground's companion switch in the far north's west half (x -16..-6, z 96..108): a
// second player-run character, set up from the player template as the player arrives (the
// template's spawner makes him a pawn: his input, his camera and his listener off, and puts him
// at his spot; on his first frame he joins the players' roster). The switch key (Mouse6) hands
// control to the next character on the roster: the one who takes it gets his input, his camera
// and his listener back, and the HUD when he has one, and the one who gives it up loses them and
// stands still. The pilot holds the stick before the switch, after it and after switching back.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"

namespace content {

struct LevelPlayer;

inline constexpr float kCompanionSwitchStart = 7450.0f, kCompanionSwitchEnd = 7635.0f;

inline constexpr engine::KeyCode kSwitchCharacterKey = engine::KeyCode::Mouse6;

void buildCompanionSwitchStation(std::vector<std::string>& journal);
void playCompanionSwitchStation(LevelPlayer& player);

}  // namespace content

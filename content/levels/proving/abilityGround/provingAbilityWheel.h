// The proving ground's ability wheel, on the ability ground's north side (x -125..-95,
// z 25..45): the player's ability wheel with every ability he carries (the teleport and the
// gravity ability of the ground, and the wheel's own two: the beacon, an ability made of
// callback lists that a tap lights and a long hold puts out, and the flare, a plain ability
// whose use sends a flare up over the ground), the key that uses the current ability
// (SysReq) and the wheel's editor on Clear, in which the player drags an ability from the list
// onto the wheel or off it with the mouse. The pilot uses the beacon, opens the editor, drops
// the flare back on the list (nothing changes), drags the beacon off the wheel and the flare
// onto it, closes the editor, uses the flare and walks back. On a phone the wheel's ground
// shows the editor's and the use's touch buttons, a finger drags as the mouse does, and the
// panel's own Close button shuts it.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"

namespace content {

struct LevelPlayer;

inline constexpr float kAbilityWheelStart = 6170.0f, kAbilityWheelEnd = 6290.0f;
inline constexpr engine::KeyCode kAbilityWheelEditKey = engine::KeyCode::Clear;
inline constexpr engine::KeyCode kAbilityUseKey = engine::KeyCode::SysReq;

void buildAbilityWheelStation(std::vector<std::string>& journal);
void playAbilityWheelStation(LevelPlayer& player);

}  // namespace content

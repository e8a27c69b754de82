// The proving ground's auto-fire switch on the south-east ground (x 66..74, z -53..-64): on the
// touch scheme, auto-fire raises the weapon and shoots whatever of the targets' layer the
// crosshair rests on; the touch layout's auto-fire button, shown at the switch's post, switches
// it off and on again, the HUD's notice saying when it is off, and the setting is kept in its
// file. The pilot switches to the touch scheme in the pause menu, lets auto-fire shoot the post,
// taps the button off and on, and switches back.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kAutoFireSwitchStart = 6915.0f, kAutoFireSwitchEnd = 7030.0f;

void buildAutoFireSwitchStation(std::vector<std::string>& journal);
void playAutoFireSwitchStation(LevelPlayer& player);

}  // namespace content

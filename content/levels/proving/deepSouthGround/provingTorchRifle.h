// The proving ground's torch rifle on the deep south ground (x -36..-26, z -147..-160): a rifle
// with a flashlight under its barrel, worked by the rifle's secondary actions while it is aimed.
// Num Lock switches the light on and off; Mouse 5 pressed turns it to its high beam, held shows
// its battery gauge on the HUD, let go turns it back and hides the gauge. The light spends the
// magazine as its battery. The pilot tries Num Lock with the rifle put away, takes the rifle up
// aimed at a dark board, switches the light on, holds and lets go of Mouse 5, switches it off
// and puts the rifle away.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"

namespace content {

struct LevelPlayer;

inline constexpr float kTorchRifleStart = 10195.0f, kTorchRifleEnd = 10315.0f;
// The firearm's secondary action (pressed) and its secondary button (pressed, held, let go).
inline constexpr engine::KeyCode kSecondaryActionKey = engine::KeyCode::Numlock,
                                 kSecondaryButtonKey = engine::KeyCode::Mouse5;

void buildTorchRifleStation(std::vector<std::string>& journal);
void playTorchRifleStation(LevelPlayer& player);

}  // namespace content

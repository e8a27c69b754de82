// The phone settings of a level: the scene's set (the shadows and effects switches, the master
// volume, the HUD size, the run's frame cap), with the touch controls' panels among the HUD
// parts the HUD size scales. The set is made switched off while the level is built, so that the
// options screens of the level (the pause menu's, an area's own panel) hand it their widgets
// first, and started at the end of the build.
#pragma once

#include "content/ui/optionsPhoneSettings.h"

namespace content {

using LevelPhoneSettings = PhoneSettings;

// The current level's settings, made (switched off) when the level has none yet.
LevelPhoneSettings levelPhoneSettings();

// Starts the level's settings and its options editors once its HUD and touch controls are
// built.
void startLevelPhoneSettings();

}  // namespace content

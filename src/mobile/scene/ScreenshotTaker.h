// A marker scenes carry where screenshots are set up; it does nothing itself (the game's
// captures go through the camera capture system).
#pragma once

#include "engine/core/behaviour.h"

class ScreenshotTaker : public engine::Behaviour {};

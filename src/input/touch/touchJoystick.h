// The touch joystick. Its program-wide helper tells whether the game runs on a touch platform.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class touchJoystick : public engine::Behaviour {
  public:
    // True on Android and iOS.
    static bool checkTouchPlatform();
};

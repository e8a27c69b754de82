// The touches a device screen handles this frame: every current touch on a touch platform,
// else one touch built from the left mouse button. An idle mouse gives no touch here, so a swipe
// or a press starts where the button went down and not at the screen's corner.
#pragma once

#include <vector>

#include "engine/input/touch.h"

class deviceScreenTouches {
  public:
    static std::vector<engine::Touch> current(bool touchPlatform);
};

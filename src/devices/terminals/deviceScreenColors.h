// The colour fade of device screens: a colour moves toward its target by at most 3 x frame time
// per frame, as a straight step of four components, and has arrived once the squared difference
// is below 1e-10.
#pragma once

#include "engine/math/color.h"

class deviceScreenColors {
  public:
    // One frame's step; true when the colour has arrived.
    static bool fadeToward(engine::Color& color, const engine::Color& target);
    static bool arrived(const engine::Color& color, const engine::Color& target);
};

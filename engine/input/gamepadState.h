// One gamepad slot in the input snapshot. Axes are normalised: sticks -1..1 with up and right
// positive, triggers 0..1, the D-pad -1, 0 or 1. Buttons follow the usual face layout: 0 south,
// 1 east, 2 west, 3 north, 4 left shoulder, 5 right shoulder, 6 back, 7 start, 8 left stick,
// 9 right stick, 10 guide.
#pragma once

#include <array>
#include <string>

namespace engine {

enum class GamepadAxis {
    LeftX = 0,
    LeftY,
    RightX,
    RightY,
    LeftTrigger,
    RightTrigger,
    DPadX,
    DPadY,
};
inline constexpr int gamepadAxisCount = 8;

struct GamepadState {
    std::string name;  // empty for a free slot
    bool connected = false;
    std::array<float, gamepadAxisCount> axes{};

    float axis(GamepadAxis a) const { return axes[static_cast<int>(a)]; }
};

}  // namespace engine

// One entry of the named virtual axes and buttons table. Several entries may share a name (keys
// and a gamepad stick for "Horizontal"): the reading is the entry with the largest magnitude,
// and a button reads pressed when any entry's buttons do.
//
// Button names are the short key names ("left", "a", "mouse 0", "joystick 1 button 3").
#pragma once

#include <string>

namespace engine {

enum class InputAxisType { KeyOrMouseButton = 0, MouseMovement = 1, JoystickAxis = 2 };

struct InputAxis {
    std::string name;
    std::string negativeButton;
    std::string positiveButton;
    std::string altNegativeButton;
    std::string altPositiveButton;
    // Key axes: units per second back toward 0 when no button is held.
    float gravity = 0;
    // Joystick axes: magnitudes below this read 0; above it the range is rescaled to 0..1.
    float dead = 0;
    // Key axes: units per second toward the target. Mouse and joystick axes: a multiplier.
    float sensitivity = 1;
    // Key axes: a press against the current sign jumps to 0 before moving.
    bool snap = false;
    bool invert = false;
    InputAxisType type = InputAxisType::KeyOrMouseButton;
    // Mouse: 0 x movement, 1 y movement, 2 scroll wheel. Joystick: a GamepadAxis value.
    int axis = 0;
    // Joystick: 0 = every gamepad, n = gamepad n (slot n - 1).
    int joyNum = 0;
};

}  // namespace engine

#include "src/devices/terminals/deviceScreenTouches.h"

#include "engine/input/input.h"
#include "src/input/touch/touchJoystick.h"

std::vector<engine::Touch> deviceScreenTouches::current(bool touchPlatform) {
    if (touchPlatform) return engine::Input::touches();
    if (!engine::Input::getMouseButtonDown(0) && !engine::Input::getMouseButtonUp(0) &&
        !engine::Input::getMouseButton(0))
        return {};
    return {touchJoystick::convertMouseIntoFinger()};
}

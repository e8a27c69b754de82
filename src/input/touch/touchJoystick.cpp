#include "src/input/touch/touchJoystick.h"

#include "engine/io/application.h"

bool touchJoystick::checkTouchPlatform() {
    return engine::Application::isMobilePlatform();
}

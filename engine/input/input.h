// The game's view of the input devices: static queries over the current frame's snapshot (see
// InputSystem). Every query within a frame reads the same snapshot. Without an engine every
// query reads as idle.
//
// Name queries use the short key names ("space", "a", "0", "left shift", "mouse 0",
// "joystick 1 button 3"); an unknown name is logged once ("Input Key named: <name> is unknown")
// and reads false. Axis and button names come from the virtual axes table; an unknown one is
// logged once ("Input Axis <name> is not setup.", "Input Button <name> is not setup.") and reads
// 0 or false.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/keyCode.h"
#include "engine/input/touch.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Input {
  public:
    static bool getKey(KeyCode key);
    static bool getKeyDown(KeyCode key);
    static bool getKeyUp(KeyCode key);
    static bool getKey(std::string_view name);
    static bool getKeyDown(std::string_view name);
    static bool getKeyUp(std::string_view name);

    // Buttons 0 left, 1 right, 2 middle, 3..6 extra; others read false.
    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);
    // Pixels from the bottom left of the window; z is 0.
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool mousePresent();

    static int touchCount();
    // Touch `index` of this frame (0 .. touchCount() - 1). Out of range: a warning and an idle
    // touch in phase Canceled with finger id -1.
    static Touch getTouch(int index);
    static const std::vector<Touch>& touches();
    // True on the touch platforms (Android, iOS) and while mouse touch emulation is on.
    static bool touchSupported();
    // The platform setting: true on Android and iOS.
    static bool isTouchPlatform();

    static float getAxis(std::string_view name);
    static float getAxisRaw(std::string_view name);
    static bool getButton(std::string_view name);
    static bool getButtonDown(std::string_view name);
    static bool getButtonUp(std::string_view name);
    // Smoothed key axes restart from 0.
    static void resetInputAxes();

    // Any key, mouse button or gamepad button held / went down this frame.
    static bool anyKey();
    static bool anyKeyDown();
    // Text typed this frame ('\b' backspace, '\n' return).
    static std::string inputString();

    // Gamepad names by slot; empty names for free slots, up to the highest slot ever used.
    static std::vector<std::string> getJoystickNames();
    static Vector3 acceleration();
};

}  // namespace engine

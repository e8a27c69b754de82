// Touch in a window: the left mouse button is one finger. Pressing it touches down where the
// pointer is, moving the pointer while it is held drags the finger, and letting go lifts it; the
// other buttons do nothing, as a phone has none. Positions are pixels from the bottom left.
// The mouse itself reports no button, so nothing is pressed twice (once as a click, once as a
// touch).
#pragma once

#include "engine/math/vector2.h"

namespace engine {
class InputDeviceState;
}

namespace app {

class MouseAsFinger {
  public:
    // The finger's id: the mouse is the only finger of a window without a touch screen.
    static constexpr int fingerId = 0;

    // `button` in the input layer's numbering (0 left, 1 right, 2 middle).
    void button(int button, bool down, engine::Vector2 position, engine::InputDeviceState& d);
    void motion(engine::Vector2 position, engine::InputDeviceState& d);
    // The window lost the pointer (focus lost, closed): a finger still down is cancelled.
    void cancel(engine::InputDeviceState& d);
    bool down() const { return down_; }

  private:
    bool down_ = false;
};

}  // namespace app

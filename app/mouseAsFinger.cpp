/*
 * Passes one finger's touches to the input state, with down_ letting moves and cancels through
 * only while it is held.
 */
#include "app/mouseAsFinger.h"

#include "engine/input/inputDeviceState.h"

namespace app {

void MouseAsFinger::button(int button, bool down, engine::Vector2 position,
                           engine::InputDeviceState& d) {
    // A release after cancel stops here, since down_ is already false, so the finger never ends
    // twice.
    if (button != 0 || down == down_) return;
    down_ = down;
    if (down)
        d.touchDown(fingerId, position);
    else
        d.touchUp(fingerId, position);
}

void MouseAsFinger::motion(engine::Vector2 position, engine::InputDeviceState& d) {
    if (down_) d.touchMove(fingerId, position);
}

void MouseAsFinger::cancel(engine::InputDeviceState& d) {
    if (!down_) return;
    down_ = false;
    d.touchCancel(fingerId);
}

}  // namespace app

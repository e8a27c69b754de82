/*
 * Carries the pointer calls over to the input system: reads come from its snapshot, while moves
 * and presses go to its injected input. A position read straight after a warp is therefore still
 * the old one.
 */
#include "engine/input/gameWindowPointer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"

namespace engine {

bool GameWindowPointer::getPosition(int& x, int& y) {
    const Vector2 p = input_.snapshot().mousePosition;
    x = static_cast<int>(std::lround(p.x));
    // In a window 600 pixels high, a snapshot y of 450 comes out as 150.
    y = input_.windowHeight() - static_cast<int>(std::lround(p.y));
    return true;
}

bool GameWindowPointer::setPosition(int x, int y) {
    // A warp stays inside the game's window.
    const float cx = static_cast<float>(std::clamp(x, 0, input_.windowWidth()));
    const float cy =
        static_cast<float>(input_.windowHeight() - std::clamp(y, 0, input_.windowHeight()));
    input_.injected().moveMouse({cx, cy});
    return true;
}

void GameWindowPointer::synthesize(int flags) {
    if (!hasFocus()) return;
    ScriptedInput& in = input_.injected();
    // Downs go before ups, so LeftDown | LeftUp in one call queues a press, then its release.
    if (flags & LeftDown) in.pressMouseButton(0);
    if (flags & RightDown) in.pressMouseButton(1);
    if (flags & MiddleDown) in.pressMouseButton(2);
    if (flags & LeftUp) in.releaseMouseButton(0);
    if (flags & RightUp) in.releaseMouseButton(1);
    if (flags & MiddleUp) in.releaseMouseButton(2);
}

bool GameWindowPointer::hasFocus() const {
    Engine* e = Engine::current();
    return e && e->focused();
}

}  // namespace engine

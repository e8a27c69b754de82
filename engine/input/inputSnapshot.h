// What every input query reads during one frame. Built once per frame by the input poll, so all
// queries of a frame (updates, tasks, late updates) see the same values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/gamepadState.h"
#include "engine/input/keyCode.h"
#include "engine/input/touch.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

struct InputSnapshot {
    // By key code value; mouse and gamepad buttons included.
    std::vector<std::uint8_t> held = std::vector<std::uint8_t>(keyCodeCount, 0);
    std::vector<std::uint8_t> down = std::vector<std::uint8_t>(keyCodeCount, 0);
    std::vector<std::uint8_t> up = std::vector<std::uint8_t>(keyCodeCount, 0);
    bool anyKey = false;
    bool anyKeyDown = false;

    Vector2 mousePosition;  // pixels from the bottom left
    Vector2 mouseDelta;     // movement since the previous frame
    Vector2 scrollDelta;    // wheel notches this frame (y up is away from the user)
    bool mousePresent = true;

    std::vector<Touch> touches;
    std::vector<GamepadState> gamepads;  // by slot; free slots have empty names
    Vector3 acceleration;
    std::string inputString;  // text typed this frame; '\b' for backspace, '\n' for return
    std::int64_t frame = 0;

    bool isHeld(KeyCode k) const { return at(held, k); }
    bool wentDown(KeyCode k) const { return at(down, k); }
    bool wentUp(KeyCode k) const { return at(up, k); }

  private:
    static bool at(const std::vector<std::uint8_t>& v, KeyCode k) {
        const int i = static_cast<int>(k);
        return i > 0 && i < keyCodeCount && v[i] != 0;
    }
};

}  // namespace engine

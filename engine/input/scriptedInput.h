// Input for tests and demos: device actions scheduled at given frames (Time::frameCount values),
// or for the next poll when no frame is given. Actions apply in the frame's input poll, in the
// order they were scheduled; one scheduled for a frame already polled applies at the next poll.
//
//   ScriptedInput& in = InputSystem::current().scripted();
//   in.pressKey(KeyCode::Space, 3);    // reads down on frame 3 only, held from frame 3
//   in.releaseKey(KeyCode::Space, 6);  // reads up on frame 6
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/gamepadState.h"
#include "engine/input/inputSource.h"
#include "engine/input/keyCode.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class ScriptedInput : public InputSource {
  public:
    static constexpr std::int64_t nextFrame = -1;

    void pressKey(KeyCode key, std::int64_t frame = nextFrame);
    void releaseKey(KeyCode key, std::int64_t frame = nextFrame);
    // Press at `frame` (or the next poll) and release `frames` frames later.
    void holdKey(KeyCode key, std::int64_t frame, int frames);

    void moveMouse(Vector2 position, std::int64_t frame = nextFrame);
    void pressMouseButton(int button, std::int64_t frame = nextFrame);
    void releaseMouseButton(int button, std::int64_t frame = nextFrame);
    void scroll(Vector2 delta, std::int64_t frame = nextFrame);

    void touchDown(int fingerId, Vector2 position, std::int64_t frame = nextFrame);
    void touchMove(int fingerId, Vector2 position, std::int64_t frame = nextFrame);
    void touchUp(int fingerId, Vector2 position, std::int64_t frame = nextFrame);
    void touchCancel(int fingerId, std::int64_t frame = nextFrame);

    void connectGamepad(int slot, std::string name, std::int64_t frame = nextFrame);
    void disconnectGamepad(int slot, std::int64_t frame = nextFrame);
    void pressGamepadButton(int slot, int button, std::int64_t frame = nextFrame);
    void releaseGamepadButton(int slot, int button, std::int64_t frame = nextFrame);
    void setGamepadAxis(int slot, GamepadAxis axis, float value, std::int64_t frame = nextFrame);

    void setAcceleration(Vector3 value, std::int64_t frame = nextFrame);
    void typeText(std::string text, std::int64_t frame = nextFrame);

    // Any other device change at a given frame.
    void at(std::int64_t frame, std::function<void(InputDeviceState&)> action);

    bool idle() const { return actions_.empty(); }
    void poll(InputDeviceState& devices, std::int64_t frame) override;

  private:
    struct Action {
        std::int64_t frame;
        std::uint64_t order;
        std::function<void(InputDeviceState&)> apply;
    };
    std::vector<Action> actions_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine

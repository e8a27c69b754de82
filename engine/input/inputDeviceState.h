// The devices as the sources last reported them. Sources (the scripted source, SDL2) write here
// during the frame's poll; the input system then turns it into the frame's snapshot.
//
// A press and release that both arrive within one poll are not lost: the key reads down (and
// held) in this frame and up in the next. Touches that begin and end within one poll do the same.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/gamepadState.h"
#include "engine/input/keyCode.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// A finger event of one poll, in arrival order.
struct TouchEvent {
    enum class Kind { Down, Move, Up, Cancel };
    Kind kind = Kind::Down;
    int fingerId = 0;
    Vector2 position;
};

class InputDeviceState {
  public:
    static constexpr int maxGamepads = 8;

    void setKey(KeyCode key, bool down);
    void setMouseButton(int button, bool down);  // 0 left, 1 right, 2 middle, 3..6 extra
    void setMousePosition(Vector2 pixelsFromBottomLeft);
    void addScroll(Vector2 delta);
    // Relative mouse motion in pixels (y up), as a source that reads it reports it; while the
    // cursor is locked the pointer stays put and only this moves. A poll with none reported
    // takes the motion from the change of position.
    void addMouseMotion(Vector2 delta);
    void touchDown(int fingerId, Vector2 position);
    void touchMove(int fingerId, Vector2 position);
    void touchUp(int fingerId, Vector2 position);
    void touchCancel(int fingerId);
    // Slots are 0-based; gamepad n in names and key codes is slot n - 1.
    void connectGamepad(int slot, std::string name);
    void disconnectGamepad(int slot);
    void setGamepadButton(int slot, int button, bool down);
    void setGamepadAxis(int slot, GamepadAxis axis, float value);
    void setAcceleration(Vector3 value) { acceleration_ = value; }
    void addText(std::string_view text) { text_ += text; }

    // The lowest free slot (for sources that do not pick one), or -1 when all are taken.
    int freeGamepadSlot() const;

    // ---- read by the input system ----
    // Starts a poll: releases deferred from the previous poll take effect, per-poll values clear.
    void beginPoll();
    bool keyHeld(int code) const { return keys_[code] != 0; }
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 scroll() const { return scroll_; }
    bool mouseMotionReported() const { return mouseMotionReported_; }
    Vector2 mouseMotion() const { return mouseMotion_; }
    const std::vector<TouchEvent>& touchEvents() const { return touchEvents_; }
    const std::vector<GamepadState>& gamepads() const { return gamepads_; }
    Vector3 acceleration() const { return acceleration_; }
    const std::string& text() const { return text_; }

  private:
    bool validSlot(int slot, const char* operation) const;

    std::vector<std::uint8_t> keys_ = std::vector<std::uint8_t>(keyCodeCount, 0);
    std::vector<std::uint8_t> pressedThisPoll_ = std::vector<std::uint8_t>(keyCodeCount, 0);
    std::vector<int> deferredReleases_;
    Vector2 mousePosition_;
    Vector2 scroll_;
    Vector2 mouseMotion_;
    bool mouseMotionReported_ = false;
    std::vector<TouchEvent> touchEvents_;
    std::vector<TouchEvent> deferredTouchEvents_;
    std::vector<int> fingersDownThisPoll_;
    std::vector<GamepadState> gamepads_;
    Vector3 acceleration_;
    std::string text_;
};

}  // namespace engine

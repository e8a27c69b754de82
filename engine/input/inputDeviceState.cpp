/*
 * Collects device events into state that lasts across polls, such as held keys, pointer position
 * and gamepads, and into values that last one poll, such as scroll, motion and text. beginPoll()
 * has to run before the sources write: it applies the releases held back from the previous poll
 * and empties the per-poll values. Mouse and gamepad buttons go through setKey(), so they share
 * its handling of a press and release in one poll. Touches do the same with a deferred list of
 * their own.
 */
#include "engine/input/inputDeviceState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"

namespace engine {

void InputDeviceState::setKey(KeyCode key, bool down) {
    const int code = static_cast<int>(key);
    if (code <= 0 || code >= keyCodeCount) return;
    if (down) {
        // A press after a deferred release of the same poll cancels that release.
        std::erase(deferredReleases_, code);
        // Only a change from up to down marks the key. A repeated down for a key held since an
        // earlier poll leaves the mark clear, so a release in this poll still takes effect at
        // once.
        if (!keys_[code]) pressedThisPoll_[code] = 1;
        keys_[code] = 1;
        return;
    }
    if (pressedThisPoll_[code]) {
        // Pressed and released within one poll: keep it down this frame, release next frame.
        if (std::find(deferredReleases_.begin(), deferredReleases_.end(), code) ==
            deferredReleases_.end())
            deferredReleases_.push_back(code);
        return;
    }
    keys_[code] = 0;
}

void InputDeviceState::setMouseButton(int button, bool down) {
    const KeyCode key = mouseButtonKey(button);
    if (key == KeyCode::None) {
        Debug::logWarning("Input: mouse button " + std::to_string(button) +
                          " is out of range 0..6");
        return;
    }
    setKey(key, down);
}

void InputDeviceState::setMousePosition(Vector2 p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    mousePosition_ = p;
}

void InputDeviceState::addScroll(Vector2 delta) {
    // One non-finite delta would spoil the sum for the rest of the poll, so it is dropped.
    if (!std::isfinite(delta.x) || !std::isfinite(delta.y)) return;
    scroll_ += delta;
}

void InputDeviceState::addMouseMotion(Vector2 delta) {
    if (!std::isfinite(delta.x) || !std::isfinite(delta.y)) return;
    mouseMotion_ += delta;
    // Set even for a zero delta, so a reported standstill wins over a change of pointer position
    // when the snapshot is built.
    mouseMotionReported_ = true;
}

void InputDeviceState::touchDown(int fingerId, Vector2 position) {
    // Remembered so that an Up or Cancel in the same poll is held back until the next one.
    fingersDownThisPoll_.push_back(fingerId);
    touchEvents_.push_back({TouchEvent::Kind::Down, fingerId, position});
}

void InputDeviceState::touchMove(int fingerId, Vector2 position) {
    touchEvents_.push_back({TouchEvent::Kind::Move, fingerId, position});
}

void InputDeviceState::touchUp(int fingerId, Vector2 position) {
    const TouchEvent e{TouchEvent::Kind::Up, fingerId, position};
    // A finger that went down in this poll shows one frame in phase Began first.
    if (std::find(fingersDownThisPoll_.begin(), fingersDownThisPoll_.end(), fingerId) !=
        fingersDownThisPoll_.end())
        deferredTouchEvents_.push_back(e);
    else
        touchEvents_.push_back(e);
}

void InputDeviceState::touchCancel(int fingerId) {
    const TouchEvent e{TouchEvent::Kind::Cancel, fingerId, {}};
    if (std::find(fingersDownThisPoll_.begin(), fingersDownThisPoll_.end(), fingerId) !=
        fingersDownThisPoll_.end())
        deferredTouchEvents_.push_back(e);
    else
        touchEvents_.push_back(e);
}

bool InputDeviceState::validSlot(int slot, const char* operation) const {
    if (slot >= 0 && slot < maxGamepads) return true;
    Debug::logWarning(std::string("Input: ") + operation + " on gamepad slot " +
                      std::to_string(slot) + ", valid slots are 0.." +
                      std::to_string(maxGamepads - 1));
    return false;
}

void InputDeviceState::connectGamepad(int slot, std::string name) {
    if (!validSlot(slot, "connect")) return;
    // The list grows to the highest slot used and does not shrink on disconnect. Connecting slot 2
    // first makes it three long; a slot past the end counts as free.
    if (static_cast<int>(gamepads_.size()) <= slot) gamepads_.resize(slot + 1);
    GamepadState& pad = gamepads_[slot];
    pad.connected = true;
    // A connected gamepad always has a name, so the list's empty names mean free slots.
    pad.name = name.empty() ? "Gamepad " + std::to_string(slot + 1) : std::move(name);
    pad.axes.fill(0);
}

void InputDeviceState::disconnectGamepad(int slot) {
    if (!validSlot(slot, "disconnect")) return;
    if (slot >= static_cast<int>(gamepads_.size())) return;
    GamepadState& pad = gamepads_[slot];
    pad.connected = false;
    pad.name.clear();
    pad.axes.fill(0);
    // Buttons are released here because setGamepadButton() ignores a disconnected slot, which
    // would leave them held. Going through setKey() still gives a button pressed in this poll its
    // one frame down.
    for (int b = 0; b < gamepadButtonCount; ++b) setKey(joystickButtonKey(slot + 1, b), false);
}

void InputDeviceState::setGamepadButton(int slot, int button, bool down) {
    if (!validSlot(slot, "button")) return;
    if (slot >= static_cast<int>(gamepads_.size()) || !gamepads_[slot].connected) return;
    const KeyCode key = joystickButtonKey(slot + 1, button);
    if (key == KeyCode::None) return;  // buttons past 19 have no key code
    setKey(key, down);
}

void InputDeviceState::setGamepadAxis(int slot, GamepadAxis axis, float value) {
    if (!validSlot(slot, "axis")) return;
    if (slot >= static_cast<int>(gamepads_.size()) || !gamepads_[slot].connected) return;
    const int a = static_cast<int>(axis);
    if (a < 0 || a >= gamepadAxisCount) return;
    if (!std::isfinite(value)) value = 0;
    const bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
    // A value of -0.4 becomes 0 on a trigger and stays -0.4 on any other axis.
    gamepads_[slot].axes[a] = std::clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
}

int InputDeviceState::freeGamepadSlot() const {
    for (int i = 0; i < maxGamepads; ++i)
        if (i >= static_cast<int>(gamepads_.size()) || !gamepads_[i].connected) return i;
    return -1;
}

void InputDeviceState::beginPoll() {
    std::fill(pressedThisPoll_.begin(), pressedThisPoll_.end(), 0);
    for (int code : deferredReleases_) keys_[code] = 0;
    deferredReleases_.clear();
    scroll_ = {};
    mouseMotion_ = {};
    mouseMotionReported_ = false;
    text_.clear();
    fingersDownThisPoll_.clear();
    // Held-back events come first in the new poll, so a finger's old Up stands before a new Down
    // that reuses its id.
    touchEvents_ = std::move(deferredTouchEvents_);
    deferredTouchEvents_.clear();
}

}  // namespace engine

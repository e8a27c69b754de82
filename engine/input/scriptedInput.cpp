/*
 * Turns scripted calls into closures queued in actions_ and replays them on the device state. The
 * typed methods wrap InputDeviceState calls and reach at(), which stamps each action with a
 * running order number; poll() then takes out what is due and applies it, so nothing touches the
 * devices before a poll. The closures capture their arguments by value because they run after the
 * scheduling call has returned.
 */
#include "engine/input/scriptedInput.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/inputDeviceState.h"

namespace engine {

void ScriptedInput::at(std::int64_t frame, std::function<void(InputDeviceState&)> action) {
    actions_.push_back({frame, nextOrder_++, std::move(action)});
}

void ScriptedInput::poll(InputDeviceState& devices, std::int64_t frame) {
    std::vector<Action> due;
    std::vector<Action> later;
    // nextFrame is -1, so it passes this test at any poll whose frame is 0 or more, just as a
    // frame already gone by does.
    for (Action& a : actions_) (a.frame <= frame ? due : later).push_back(std::move(a));
    // Due actions leave the queue before they run, so an action that itself calls at() adds to the
    // new queue and waits for a later poll.
    actions_ = std::move(later);
    // Scheduling order wins over frame order: an action for frame 5 scheduled before one for frame
    // 3 runs first when both come due in one poll.
    std::stable_sort(due.begin(), due.end(),
                     [](const Action& a, const Action& b) { return a.order < b.order; });
    for (Action& a : due) a.apply(devices);
}

void ScriptedInput::pressKey(KeyCode key, std::int64_t frame) {
    at(frame, [key](InputDeviceState& d) { d.setKey(key, true); });
}
void ScriptedInput::releaseKey(KeyCode key, std::int64_t frame) {
    at(frame, [key](InputDeviceState& d) { d.setKey(key, false); });
}
void ScriptedInput::holdKey(KeyCode key, std::int64_t frame, int frames) {
    // "The next poll" is the frame after the current one when called between frames.
    if (frame == nextFrame) frame = Time::frameCount() + 1;
    // The release is computed from the press, so the frame must be a real number by now. With
    // frameCount at 10 and frames at 3, the press is due at 11 and the release at 14; a count of 0
    // or less is raised to 1.
    pressKey(key, frame);
    releaseKey(key, frame + std::max(frames, 1));
}

void ScriptedInput::moveMouse(Vector2 position, std::int64_t frame) {
    at(frame, [position](InputDeviceState& d) { d.setMousePosition(position); });
}
void ScriptedInput::pressMouseButton(int button, std::int64_t frame) {
    at(frame, [button](InputDeviceState& d) { d.setMouseButton(button, true); });
}
void ScriptedInput::releaseMouseButton(int button, std::int64_t frame) {
    at(frame, [button](InputDeviceState& d) { d.setMouseButton(button, false); });
}
void ScriptedInput::scroll(Vector2 delta, std::int64_t frame) {
    at(frame, [delta](InputDeviceState& d) { d.addScroll(delta); });
}

void ScriptedInput::touchDown(int fingerId, Vector2 position, std::int64_t frame) {
    at(frame, [=](InputDeviceState& d) { d.touchDown(fingerId, position); });
}
void ScriptedInput::touchMove(int fingerId, Vector2 position, std::int64_t frame) {
    at(frame, [=](InputDeviceState& d) { d.touchMove(fingerId, position); });
}
void ScriptedInput::touchUp(int fingerId, Vector2 position, std::int64_t frame) {
    at(frame, [=](InputDeviceState& d) { d.touchUp(fingerId, position); });
}
void ScriptedInput::touchCancel(int fingerId, std::int64_t frame) {
    at(frame, [=](InputDeviceState& d) { d.touchCancel(fingerId); });
}

void ScriptedInput::connectGamepad(int slot, std::string name, std::int64_t frame) {
    at(frame,
       [slot, name = std::move(name)](InputDeviceState& d) { d.connectGamepad(slot, name); });
}
void ScriptedInput::disconnectGamepad(int slot, std::int64_t frame) {
    at(frame, [slot](InputDeviceState& d) { d.disconnectGamepad(slot); });
}
void ScriptedInput::pressGamepadButton(int slot, int button, std::int64_t frame) {
    at(frame, [=](InputDeviceState& d) { d.setGamepadButton(slot, button, true); });
}
void ScriptedInput::releaseGamepadButton(int slot, int button, std::int64_t frame) {
    at(frame, [=](InputDeviceState& d) { d.setGamepadButton(slot, button, false); });
}
void ScriptedInput::setGamepadAxis(int slot, GamepadAxis axis, float value, std::int64_t frame) {
    at(frame, [=](InputDeviceState& d) { d.setGamepadAxis(slot, axis, value); });
}

void ScriptedInput::setAcceleration(Vector3 value, std::int64_t frame) {
    at(frame, [value](InputDeviceState& d) { d.setAcceleration(value); });
}
void ScriptedInput::typeText(std::string text, std::int64_t frame) {
    // The whole string goes in with one addText call; no key presses are made from it.
    at(frame, [text = std::move(text)](InputDeviceState& d) { d.addText(text); });
}

}  // namespace engine

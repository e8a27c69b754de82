/*
 * Turns the device reports of a frame into one snapshot and advances the virtual axes from it.
 * beginFrame() first clears the per-poll values, then polls the scripted source, the added sources
 * and the injected one, and only then builds the snapshot. The sources write to the same device
 * state, so a later one overrides an earlier one on values that are set rather than summed, such
 * as the pointer position. Key edges come from comparing the new held keys with those of the
 * previous snapshot.
 */
#include "engine/input/inputSystem.h"

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/input/gameWindowPointer.h"
#include "engine/input/inputSource.h"
#include "engine/input/scriptedInput.h"

namespace engine {

InputSystem::InputSystem()
    : injected_(std::make_unique<ScriptedInput>()),
      pointer_(std::make_unique<GameWindowPointer>(*this)) {}

// Defined here because unique_ptr needs the complete types, which the header only
// forward-declares.
InputSystem::~InputSystem() = default;

InputSystem* InputSystem::current() {
    Engine* e = Engine::current();
    return e ? &e->system<InputSystem>() : nullptr;
}

ScriptedInput& InputSystem::scripted() {
    if (!scripted_) scripted_ = std::make_unique<ScriptedInput>();
    return *scripted_;
}

void InputSystem::addSource(std::unique_ptr<InputSource> source) {
    if (source) sources_.push_back(std::move(source));
}

void InputSystem::setDesktopPointer(std::unique_ptr<DesktopPointer> pointer) {
    // pointer_ must not become null, since desktopPointer() dereferences it unchecked.
    pointer_ = pointer ? std::move(pointer) : std::make_unique<GameWindowPointer>(*this);
}

void InputSystem::setWindowSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Debug::logWarning("Input: window size " + std::to_string(width) + " x " +
                          std::to_string(height) + " ignored, sizes must be positive");
        return;
    }
    windowWidth_ = width;
    windowHeight_ = height;
}

void InputSystem::reportUnknown(const std::string& message) {
    // insert().second is true only for a message not yet in the set, so a repeat is dropped.
    if (reported_.insert(message).second) Debug::logError(message);
}

void InputSystem::beginFrame() {
    const std::int64_t frame = Time::frameCount();
    devices_.beginPoll();
    if (scripted_) scripted_->poll(devices_, frame);
    for (auto& s : sources_) s->poll(devices_, frame);
    injected_->poll(devices_, frame);
    buildSnapshot();
    axes_.update(snapshot_, Time::unscaledDeltaTime());
}

void InputSystem::buildSnapshot() {
    InputSnapshot& s = snapshot_;
    s.frame = Time::frameCount();
    // Copied before held is overwritten, since the edges below need the previous frame's state.
    std::vector<std::uint8_t> before = s.held;

    for (int code = 1; code < keyCodeCount; ++code) s.held[code] = devices_.keyHeld(code);
    // "JoystickButton<m>" is button m on any gamepad.
    for (int m = 0; m < gamepadButtonCount; ++m) {
        bool any = false;
        for (int pad = 1; pad <= gamepadKeySlots && !any; ++pad)
            any = s.held[static_cast<int>(joystickButtonKey(pad, m))] != 0;
        // Filled before the edge loop so that these codes get edges too. They follow the combined
        // state: if gamepad 1 lets go of button 0 while gamepad 2 holds it, JoystickButton0 stays
        // held and reports no up.
        s.held[static_cast<int>(joystickButtonKey(0, m))] = any;
    }
    s.anyKey = s.anyKeyDown = false;
    for (int code = 1; code < keyCodeCount; ++code) {
        s.down[code] = s.held[code] && !before[code];
        s.up[code] = !s.held[code] && before[code];
        s.anyKey = s.anyKey || s.held[code];
        s.anyKeyDown = s.anyKeyDown || s.down[code];
    }

    s.mousePosition = devices_.mousePosition();
    // The first poll has no earlier position to compare with, so the pointer's starting place does
    // not read as a jump.
    if (firstPoll_)
        s.mouseDelta = {};
    else if (devices_.mouseMotionReported())
        s.mouseDelta = devices_.mouseMotion();
    else
        s.mouseDelta = s.mousePosition - lastMousePosition_;
    lastMousePosition_ = s.mousePosition;
    firstPoll_ = false;
    s.scrollDelta = devices_.scroll();

    // A copy, so emulated events can be appended without touching the device state.
    std::vector<TouchEvent> events = devices_.touchEvents();
    if (mouseTouchEmulation) {
        const Vector2 p = s.mousePosition;
        if (s.wentDown(KeyCode::Mouse0))
            events.push_back({TouchEvent::Kind::Down, emulatedFingerId, p});
        else if (s.isHeld(KeyCode::Mouse0))
            events.push_back({TouchEvent::Kind::Move, emulatedFingerId, p});
        if (s.wentUp(KeyCode::Mouse0))
            events.push_back({TouchEvent::Kind::Up, emulatedFingerId, p});
    }
    touches_.update(events, Time::unscaledTime(), Time::unscaledDeltaTime());
    s.touches = touches_.touches();

    s.gamepads = devices_.gamepads();
    s.acceleration = devices_.acceleration();
    s.inputString = devices_.text();
}

}  // namespace engine

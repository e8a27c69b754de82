/*
 * Answers the static input queries, nearly all of them from the current InputSystem. Key, mouse,
 * touch and text queries read the frame's snapshot through snap(); axis readings come from the
 * axis table, which holds the values of its last update; button queries combine the table's
 * bindings with the snapshot's flags. Names that resolve to nothing go to reportUnknown and still
 * yield a usable idle value.
 */
#include "engine/input/input.h"

#include "engine/core/debug.h"
#include "engine/input/inputSystem.h"
#include "engine/io/application.h"

namespace engine {
namespace {

// The idle snapshot is static because callers keep references into the result, as touches() does;
// a local one would be gone on return.
const InputSnapshot& snap() {
    static const InputSnapshot idle;
    InputSystem* s = InputSystem::current();
    return s ? s->snapshot() : idle;
}

// The key a short name denotes, or None with one report per unknown name.
KeyCode keyNamed(std::string_view name) {
    if (auto key = parseKeyName(name)) return *key;
    if (InputSystem* s = InputSystem::current())
        s->reportUnknown("Input Key named: " + std::string(name) + " is unknown");
    // None passes through the same snapshot lookup as a real key, so the callers need no branch
    // for a bad name.
    return KeyCode::None;
}

float axisReading(std::string_view name, bool raw) {
    InputSystem* s = InputSystem::current();
    if (!s) return 0;
    bool found = false;
    const float v = s->axes().value(name, raw, found);
    // A reading of 0 is also what a centred axis gives, so only `found` can tell a missing name.
    if (!found) s->reportUnknown("Input Axis " + std::string(name) + " is not setup.");
    return v;
}

bool buttonReading(std::string_view name, InputAxisTable::ButtonQuery query) {
    InputSystem* s = InputSystem::current();
    if (!s) return false;
    bool found = false;
    // The snapshot goes along because the table keeps bindings but no pressed, down or up state of
    // its own.
    const bool v = s->axes().button(name, query, s->snapshot(), found);
    if (!found) s->reportUnknown("Input Button " + std::string(name) + " is not setup.");
    return v;
}

}  // namespace

bool Input::getKey(KeyCode key) {
    return snap().isHeld(key);
}
bool Input::getKeyDown(KeyCode key) {
    return snap().wentDown(key);
}
bool Input::getKeyUp(KeyCode key) {
    return snap().wentUp(key);
}
bool Input::getKey(std::string_view name) {
    return getKey(keyNamed(name));
}
bool Input::getKeyDown(std::string_view name) {
    return getKeyDown(keyNamed(name));
}
bool Input::getKeyUp(std::string_view name) {
    return getKeyUp(keyNamed(name));
}

bool Input::getMouseButton(int button) {
    return snap().isHeld(mouseButtonKey(button));
}
bool Input::getMouseButtonDown(int button) {
    return snap().wentDown(mouseButtonKey(button));
}
bool Input::getMouseButtonUp(int button) {
    return snap().wentUp(mouseButtonKey(button));
}
Vector3 Input::mousePosition() {
    const Vector2 p = snap().mousePosition;
    return {p.x, p.y, 0};
}
Vector2 Input::mouseScrollDelta() {
    return snap().scrollDelta;
}
bool Input::mousePresent() {
    return snap().mousePresent;
}

int Input::touchCount() {
    return static_cast<int>(snap().touches.size());
}
// Refers to the snapshot's own list, so copy it to keep touches for a later frame.
const std::vector<Touch>& Input::touches() {
    return snap().touches;
}

Touch Input::getTouch(int index) {
    const auto& t = snap().touches;
    if (index >= 0 && index < static_cast<int>(t.size())) return t[index];
    Debug::logWarning("Input::getTouch: index " + std::to_string(index) + " is out of range, " +
                      std::to_string(t.size()) + " touches this frame");
    Touch none;
    none.fingerId = -1;
    none.phase = TouchPhase::Canceled;
    none.tapCount = 0;
    return none;
}

bool Input::isTouchPlatform() {
    return Application::isMobilePlatform();
}

bool Input::touchSupported() {
    InputSystem* s = InputSystem::current();
    // The platform test needs no input system, so a phone reports touch even before one exists.
    return isTouchPlatform() || (s && s->mouseTouchEmulation);
}

float Input::getAxis(std::string_view name) {
    return axisReading(name, false);
}
float Input::getAxisRaw(std::string_view name) {
    return axisReading(name, true);
}
bool Input::getButton(std::string_view name) {
    return buttonReading(name, InputAxisTable::ButtonQuery::Held);
}
bool Input::getButtonDown(std::string_view name) {
    return buttonReading(name, InputAxisTable::ButtonQuery::Down);
}
bool Input::getButtonUp(std::string_view name) {
    return buttonReading(name, InputAxisTable::ButtonQuery::Up);
}
void Input::resetInputAxes() {
    if (InputSystem* s = InputSystem::current()) s->axes().reset();
}

bool Input::anyKey() {
    return snap().anyKey;
}
bool Input::anyKeyDown() {
    return snap().anyKeyDown;
}
std::string Input::inputString() {
    return snap().inputString;
}

std::vector<std::string> Input::getJoystickNames() {
    std::vector<std::string> names;
    // A free slot keeps its place as an empty name, so index 1 stays the second gamepad when the
    // first is unplugged.
    for (const GamepadState& pad : snap().gamepads) names.push_back(pad.connected ? pad.name : "");
    return names;
}

Vector3 Input::acceleration() {
    return snap().acceleration;
}

}  // namespace engine

/*
 * Turns the named axis entries into per-frame readings. setAxes resolves button names to key codes
 * once, into bound_, which runs parallel to axes_, and groups entry indices by name in byName_.
 * Each update then walks the entries and stores a smoothed and a raw reading for each; value picks
 * among the entries that share a name. button skips those stored readings and tests the bound
 * codes against the snapshot it is given, so it works without an update. A new table must go
 * through setAxes, or the three containers stop matching.
 */
#include "engine/input/inputAxisTable.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/math/mathf.h"

namespace engine {
namespace {

InputAxis keyAxis(std::string name, std::string neg, std::string pos, std::string altNeg,
                  std::string altPos) {
    InputAxis a;
    a.name = std::move(name);
    a.negativeButton = std::move(neg);
    a.positiveButton = std::move(pos);
    a.altNegativeButton = std::move(altNeg);
    a.altPositiveButton = std::move(altPos);
    // At 3 units per second a key takes a third of a second from rest to full and as long to fall
    // back.
    a.gravity = 3;
    a.dead = 0.001f;
    a.sensitivity = 3;
    a.snap = true;
    return a;
}

InputAxis buttonAxis(std::string name, std::string pos, std::string altPos = "") {
    InputAxis a;
    a.name = std::move(name);
    a.positiveButton = std::move(pos);
    a.altPositiveButton = std::move(altPos);
    // So steep that smoothing hardly shows: a 0.016 s frame allows a step of 16, where the whole
    // way is 1.
    a.gravity = 1000;
    a.dead = 0.001f;
    a.sensitivity = 1000;
    return a;
}

InputAxis mouseAxis(std::string name, int axis) {
    InputAxis a;
    a.name = std::move(name);
    a.type = InputAxisType::MouseMovement;
    a.axis = axis;
    a.sensitivity = 0.1f;
    return a;
}

InputAxis stickAxis(std::string name, GamepadAxis axis, int joyNum, float dead) {
    InputAxis a;
    a.name = std::move(name);
    a.type = InputAxisType::JoystickAxis;
    a.axis = static_cast<int>(axis);
    a.joyNum = joyNum;
    a.dead = dead;
    a.sensitivity = 1;
    return a;
}

}  // namespace

std::vector<InputAxis> InputAxisTable::defaultAxes() {
    std::vector<InputAxis> t;
    t.push_back(keyAxis("Horizontal", "left", "right", "a", "d"));
    t.push_back(keyAxis("Vertical", "down", "up", "s", "w"));
    t.push_back(buttonAxis("Fire1", "left ctrl", "mouse 0"));
    t.push_back(buttonAxis("Fire2", "left alt", "mouse 1"));
    t.push_back(buttonAxis("Fire3", "left shift", "mouse 2"));
    t.push_back(buttonAxis("Jump", "space"));
    t.push_back(mouseAxis("Mouse X", 0));
    t.push_back(mouseAxis("Mouse Y", 1));
    t.push_back(mouseAxis("Mouse ScrollWheel", 2));
    // Every gamepad steers the default axes too.
    t.push_back(stickAxis("Horizontal", GamepadAxis::LeftX, 0, 0.19f));
    t.push_back(stickAxis("Vertical", GamepadAxis::LeftY, 0, 0.19f));
    t.push_back(stickAxis("Horizontal", GamepadAxis::DPadX, 0, 0.19f));
    t.push_back(stickAxis("Vertical", GamepadAxis::DPadY, 0, 0.19f));
    t.push_back(buttonAxis("Fire1", "joystick button 0"));
    t.push_back(buttonAxis("Jump", "joystick button 3"));
    t.push_back(buttonAxis("Submit", "return", "joystick button 0"));
    t.push_back(buttonAxis("Submit", "enter", "space"));
    t.push_back(buttonAxis("Cancel", "escape", "joystick button 1"));
    for (int n = 1; n <= 4; ++n) {
        const std::string s = std::to_string(n);
        t.push_back(stickAxis("Horizontal X" + s, GamepadAxis::LeftX, n, 0.19f));
        t.push_back(stickAxis("Vertical Y" + s, GamepadAxis::LeftY, n, 0.19f));
        t.push_back(stickAxis("Mouse X" + s, GamepadAxis::RightX, n, 0.19f));
        t.push_back(stickAxis("Mouse Y" + s, GamepadAxis::RightY, n, 0.19f));
        t.push_back(stickAxis("Left Trigger " + s, GamepadAxis::LeftTrigger, n, 0.01f));
        t.push_back(stickAxis("Right Trigger " + s, GamepadAxis::RightTrigger, n, 0.01f));
        t.push_back(stickAxis("DPad X" + s, GamepadAxis::DPadX, n, 0.01f));
        t.push_back(stickAxis("DPad Y" + s, GamepadAxis::DPadY, n, 0.01f));
        for (int m = 0; m < gamepadButtonCount; ++m) {
            const std::string b = "joystick " + s + " button " + std::to_string(m);
            // The entry's name is also the button it binds, so a game can query "joystick 2 button
            // 0" as a button directly.
            t.push_back(buttonAxis(b, b));
        }
    }
    return t;
}

InputAxisTable::InputAxisTable() {
    setAxes(defaultAxes());
}

// Code 0 stands for unbound, and the readers skip codes that are not above 0. An empty name is a
// normal unused field and gets no warning.
int InputAxisTable::resolve(const InputAxis& axis, const std::string& buttonName) {
    if (buttonName.empty()) return 0;
    if (auto key = parseKeyName(buttonName)) return static_cast<int>(*key);
    Debug::logWarning("Input Axis " + axis.name + ": unknown button name \"" + buttonName +
                      "\", left unbound");
    return 0;
}

void InputAxisTable::setAxes(std::vector<InputAxis> axes) {
    axes_ = std::move(axes);
    bound_.assign(axes_.size(), {});
    byName_.clear();
    for (std::size_t i = 0; i < axes_.size(); ++i) {
        const InputAxis& a = axes_[i];
        Bound& b = bound_[i];
        b.negative = resolve(a, a.negativeButton);
        b.positive = resolve(a, a.positiveButton);
        b.altNegative = resolve(a, a.altNegativeButton);
        b.altPositive = resolve(a, a.altPositiveButton);
        byName_[a.name].push_back(static_cast<int>(i));
    }
}

void InputAxisTable::reset() {
    // Stick and mouse readings clear too, until the next update; a key still held climbs again
    // from 0.
    for (Bound& b : bound_) b.value = b.raw = 0;
}

float InputAxisTable::joystickValue(const InputAxis& axis, const InputSnapshot& snapshot) {
    if (axis.axis < 0 || axis.axis >= gamepadAxisCount) return 0;
    float best = 0;
    for (std::size_t slot = 0; slot < snapshot.gamepads.size(); ++slot) {
        if (axis.joyNum != 0 && static_cast<int>(slot) != axis.joyNum - 1) continue;
        const GamepadState& pad = snapshot.gamepads[slot];
        if (!pad.connected) continue;
        const float v = pad.axes[axis.axis];
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    // The cap at 0.999 keeps the divisor below from reaching 0.
    const float dead = Mathf::clamp(axis.dead, 0.0f, 0.999f);
    const float magnitude = std::fabs(best);
    // Exactly 0 inside the dead zone: a released trigger or pad never reads a residue.
    if (magnitude <= dead) return 0;
    // With dead 0.19, a deflection of 0.595 gives 0.405 / 0.81 = 0.5, so the reading starts from 0
    // at the zone's edge instead of jumping to 0.19.
    const float scaled = std::fmin((magnitude - dead) / (1.0f - dead), 1.0f);
    return (best < 0 ? -scaled : scaled) * axis.sensitivity;
}

void InputAxisTable::update(const InputSnapshot& s, float dt) {
    // The negated test also catches NaN, which would otherwise stick in the smoothed values. With
    // dt 0 those take no step, while raw readings still follow the buttons.
    if (!(dt >= 0) || !std::isfinite(dt)) dt = 0;
    for (std::size_t i = 0; i < axes_.size(); ++i) {
        const InputAxis& a = axes_[i];
        Bound& b = bound_[i];
        float v = 0;
        switch (a.type) {
            case InputAxisType::KeyOrMouseButton: {
                auto held = [&](int code) { return code > 0 && s.held[code] != 0; };
                const bool pos = held(b.positive) || held(b.altPositive);
                const bool neg = held(b.negative) || held(b.altNegative);
                // Opposite buttons held together cancel to 0, and the value then falls back by
                // gravity.
                const float target = (pos ? 1.0f : 0.0f) - (neg ? 1.0f : 0.0f);
                // Readings are kept un-inverted; invert applies on the way out.
                float current = b.value * (a.invert ? -1.0f : 1.0f);
                if (target != 0) {
                    // Pressing right at -0.6 with sensitivity 3 and dt 0.1 gives 0.3 with snap,
                    // but only -0.3 without it.
                    if (a.snap && current * target < 0) current = 0;
                    current = Mathf::moveTowards(current, target, a.sensitivity * dt);
                } else {
                    current = Mathf::moveTowards(current, 0, a.gravity * dt);
                }
                // Values within the dead zone of rest read exactly 0.
                if (target == 0 && std::fabs(current) < a.dead) current = 0;
                b.value = a.invert ? -current : current;
                b.raw = a.invert ? -target : target;
                // Invert is already applied here; the shared tail would overwrite the smoothed
                // value with v.
                continue;
            }
            case InputAxisType::MouseMovement:
                v = a.axis == 0   ? s.mouseDelta.x
                    : a.axis == 1 ? s.mouseDelta.y
                    : a.axis == 2 ? s.scrollDelta.y
                                  : 0.0f;
                // No dt here: the delta is already the movement of one frame, so scaling by time
                // would make it depend on the frame rate.
                v *= a.sensitivity;
                break;
            case InputAxisType::JoystickAxis:
                v = joystickValue(a, s);
                break;
        }
        if (a.invert) v = -v;
        b.value = b.raw = v;
    }
}

float InputAxisTable::value(std::string_view name, bool raw, bool& found) const {
    auto it = byName_.find(std::string(name));
    found = it != byName_.end();
    if (!found) return 0;
    float best = 0;
    for (int i : it->second) {
        // Entries compete instead of adding up: a key at 0.3 and a stick at -0.8 read -0.8.
        const float v = raw ? bound_[i].raw : bound_[i].value;
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    return best;
}

bool InputAxisTable::button(std::string_view name, ButtonQuery query, const InputSnapshot& s,
                            bool& found) const {
    auto it = byName_.find(std::string(name));
    found = it != byName_.end();
    if (!found) return false;
    const auto& flags = query == ButtonQuery::Held   ? s.held
                        : query == ButtonQuery::Down ? s.down
                                                     : s.up;
    for (int i : it->second) {
        const Bound& b = bound_[i];
        // Negative buttons count as well, so holding "left" makes the button "Horizontal" read
        // held. Each code is tested on its own: pressing a second bound button while the first is
        // held reads as down again.
        for (int code : {b.positive, b.altPositive, b.negative, b.altNegative})
            if (code > 0 && flags[code]) return true;
    }
    return false;
}

}  // namespace engine

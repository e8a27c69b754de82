// The named virtual axes and buttons, with their per-frame readings.
//
// Key axes (type KeyOrMouseButton) move a value toward a target: +1 while the positive button is
// held, -1 for the negative one, 0 for none or both. Toward a non-zero target the value moves at
// `sensitivity` units per second, back toward 0 at `gravity` units per second, in unscaled time
// (menus navigate at time scale 0). With `snap`, a press against the current sign first jumps to
// 0. So with sensitivity 3 a held key reads 1 after 1/3 s. The raw reading is the target itself.
// Mouse axes read the frame's movement (0 x, 1 y, in pixels; 2 the wheel) times `sensitivity`.
// Joystick axes read the gamepad axis after the dead zone (below `dead` exactly 0, above it
// rescaled so that full travel reads 1), times `sensitivity`; smoothed and raw readings agree.
// `invert` negates any reading.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/input/inputAxis.h"
#include "engine/input/inputSnapshot.h"

namespace engine {

class InputAxisTable {
  public:
    InputAxisTable();

    // The table the game starts with: "Horizontal", "Vertical", "Fire1".."Fire3", "Jump",
    // "Mouse X", "Mouse Y", "Mouse ScrollWheel", "Submit", "Cancel", and for gamepads n = 1..4
    // "Horizontal X"n, "Vertical Y"n, "Mouse X"n, "Mouse Y"n, "Left Trigger "n, "Right Trigger "n,
    // "DPad X"n, "DPad Y"n and the buttons "joystick n button m" (m = 0..19).
    static std::vector<InputAxis> defaultAxes();

    // Replaces the table; readings restart from 0. Button names that name no key are reported
    // and left unbound.
    void setAxes(std::vector<InputAxis> axes);
    const std::vector<InputAxis>& axes() const { return axes_; }

    // Every smoothed reading back to 0.
    void reset();

    // Advances every reading from this frame's snapshot.
    void update(const InputSnapshot& snapshot, float unscaledDelta);

    bool has(std::string_view name) const { return byName_.count(std::string(name)) != 0; }
    // Readings by name; false in `found` when no entry has that name.
    float value(std::string_view name, bool raw, bool& found) const;
    enum class ButtonQuery { Held, Down, Up };
    bool button(std::string_view name, ButtonQuery query, const InputSnapshot& snapshot,
                bool& found) const;

  private:
    struct Bound {
        int negative = 0, positive = 0, altNegative = 0, altPositive = 0;  // key code values
        float value = 0;
        float raw = 0;
    };
    static int resolve(const InputAxis& axis, const std::string& buttonName);
    static float joystickValue(const InputAxis& axis, const InputSnapshot& snapshot);

    std::vector<InputAxis> axes_;
    std::vector<Bound> bound_;
    std::unordered_map<std::string, std::vector<int>> byName_;
};

}  // namespace engine

// Key codes: fixed values, names that parse back, ascending order, gamepad buttons as codes.
#include <gtest/gtest.h>

#include "engine/input/keyCode.h"

using namespace engine;

// The numbers are written out instead of computed, so renumbering the enum fails here even when
// names and codes still agree with each other.
TEST(KeyCode, ValuesTheGameReliesOn) {
    struct Case {
        KeyCode key;
        int value;
        const char* name;
    };
    // Gamepad codes follow 330 + 20 * pad + button, where pad 0 means any gamepad: pad 2, button 3
    // gives 330 + 40 + 3 = 373, and pad 8, button 19 gives 509, the last code.
    const Case cases[] = {
        {KeyCode::None, 0, "None"},
        {KeyCode::Backspace, 8, "Backspace"},
        {KeyCode::Escape, 27, "Escape"},
        {KeyCode::Space, 32, "Space"},
        {KeyCode::Alpha0, 48, "Alpha0"},
        {KeyCode::Alpha9, 57, "Alpha9"},
        {KeyCode::A, 97, "A"},
        {KeyCode::Z, 122, "Z"},
        {KeyCode::Keypad5, 261, "Keypad5"},
        {KeyCode::F12, 293, "F12"},
        {KeyCode::LeftShift, 304, "LeftShift"},
        {KeyCode::Mouse0, 323, "Mouse0"},
        {KeyCode::Mouse6, 329, "Mouse6"},
        {KeyCode::JoystickButton0, 330, "JoystickButton0"},
        {joystickButtonKey(0, 19), 349, "JoystickButton19"},
        {KeyCode::Joystick1Button0, 350, "Joystick1Button0"},
        {joystickButtonKey(2, 3), 373, "Joystick2Button3"},
        {KeyCode::Last, 509, "Joystick8Button19"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.key), c.value) << c.name;
        EXPECT_EQ(keyCodeName(c.key), c.name);
        EXPECT_EQ(parseKeyCode(c.name), c.key) << c.name;
    }
}

TEST(KeyCode, EveryCodeRoundTripsAndCodesAscend) {
    const auto& all = allKeyCodes();
    ASSERT_FALSE(all.empty());
    // Starting at 0 with a strict comparison keeps None out of the list and also rules out
    // duplicate codes.
    int previous = 0;
    for (KeyCode k : all) {
        EXPECT_GT(static_cast<int>(k), previous);
        previous = static_cast<int>(k);
        const std::string name = keyCodeName(k);
        ASSERT_FALSE(name.empty()) << static_cast<int>(k);
        EXPECT_EQ(parseKeyCode(name), k) << name;
        // The short name is a second spelling with its own parser; two keys sharing one short name
        // would fail for one of them.
        const std::string shortName = keyShortName(k);
        EXPECT_EQ(parseKeyName(shortName), k) << shortName;
    }
    // Every gamepad button name ends in its button number.
    for (int pad = 0; pad <= gamepadKeySlots; ++pad)
        for (int b = 0; b < gamepadButtonCount; ++b) {
            const std::string name = keyCodeName(joystickButtonKey(pad, b));
            const std::string number = std::to_string(b);
            EXPECT_EQ(name.substr(name.size() - number.size()), number) << name;
        }
}

TEST(KeyCode, ParsingIsExactAndRejectsUnknownNames) {
    // "a" and "space" are short names, which this parser doesn't take. Alpha10, Mouse7 and
    // Joystick9Button0 lie one past their ranges, "97" is the value of A rather than its name, and
    // the blank in " A" is not trimmed.
    for (const char* bad : {"", "a", "space", "Alpha10", "Mouse7", "Joystick9Button0", "97", " A"})
        EXPECT_FALSE(parseKeyCode(bad).has_value()) << bad;
    EXPECT_FALSE(isValidKeyCode(200));
    EXPECT_EQ(keyCodeName(static_cast<KeyCode>(200)), "");
    EXPECT_EQ(joystickButtonKey(9, 0), KeyCode::None);
    // Without the range check, 330 + 20 + 20 = 370 would silently be button 0 of gamepad 2.
    EXPECT_EQ(joystickButtonKey(1, 20), KeyCode::None);
    EXPECT_EQ(mouseButtonKey(7), KeyCode::None);
}

TEST(KeyCode, ShortNames) {
    EXPECT_EQ(parseKeyName("space"), KeyCode::Space);
    EXPECT_EQ(parseKeyName("0"), KeyCode::Alpha0);
    EXPECT_EQ(parseKeyName("[0]"), KeyCode::Keypad0);
    EXPECT_EQ(parseKeyName("left shift"), KeyCode::LeftShift);
    EXPECT_EQ(parseKeyName("mouse 1"), KeyCode::Mouse1);
    EXPECT_EQ(parseKeyName("joystick button 2"), joystickButtonKey(0, 2));
    EXPECT_EQ(parseKeyName("joystick 3 button 4"), joystickButtonKey(3, 4));
    // Short names are case sensitive: "space" parses, "Space" belongs to parseKeyCode.
    EXPECT_FALSE(parseKeyName("Space").has_value());
}

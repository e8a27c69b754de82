// Key codes: every key, mouse button and gamepad button the game can ask about, with fixed
// numeric values (stored in key-binding files, so they never change) and printable names that
// parse back exactly. Values ascend in the order `allKeyCodes()` lists them.
//
// Gamepad buttons appear twice: as "JoystickButton<m>" (the button on any gamepad) and as
// "Joystick<n>Button<m>" for gamepad n (1..8). Every such name ends in the button number.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Clear = 12,
    Return = 13,
    Pause = 19,
    Escape = 27,
    Space = 32,
    Exclaim = 33,
    DoubleQuote = 34,
    Hash = 35,
    Dollar = 36,
    Percent = 37,
    Ampersand = 38,
    Quote = 39,
    LeftParen = 40,
    RightParen = 41,
    Asterisk = 42,
    Plus = 43,
    Comma = 44,
    Minus = 45,
    Period = 46,
    Slash = 47,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Colon = 58,
    Semicolon = 59,
    Less = 60,
    Equals = 61,
    Greater = 62,
    Question = 63,
    At = 64,
    LeftBracket = 91,
    Backslash = 92,
    RightBracket = 93,
    Caret = 94,
    Underscore = 95,
    BackQuote = 96,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    LeftCurlyBracket = 123,
    Pipe = 124,
    RightCurlyBracket = 125,
    Tilde = 126,
    Delete = 127,
    Keypad0 = 256,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    KeypadPeriod = 266,
    KeypadDivide = 267,
    KeypadMultiply = 268,
    KeypadMinus = 269,
    KeypadPlus = 270,
    KeypadEnter = 271,
    KeypadEquals = 272,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Insert = 277,
    Home = 278,
    End = 279,
    PageUp = 280,
    PageDown = 281,
    F1 = 282,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    F13,
    F14,
    F15,
    Numlock = 300,
    CapsLock = 301,
    ScrollLock = 302,
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
    RightAlt = 307,
    LeftAlt = 308,
    RightMeta = 309,
    LeftMeta = 310,
    AltGr = 313,
    Help = 315,
    Print = 316,
    SysReq = 317,
    Break = 318,
    Menu = 319,
    Mouse0 = 323,
    Mouse1,
    Mouse2,
    Mouse3,
    Mouse4,
    Mouse5,
    Mouse6,
    JoystickButton0 = 330,
    Joystick1Button0 = 350,
    Joystick2Button0 = 370,
    Joystick3Button0 = 390,
    Joystick4Button0 = 410,
    Joystick5Button0 = 430,
    Joystick6Button0 = 450,
    Joystick7Button0 = 470,
    Joystick8Button0 = 490,
    Last = 509,  // Joystick8Button19
};

inline constexpr int keyCodeCount = static_cast<int>(KeyCode::Last) + 1;
inline constexpr int gamepadButtonCount = 20;  // buttons per gamepad that have key codes
inline constexpr int gamepadKeySlots = 8;      // gamepads that have key codes of their own
inline constexpr int mouseButtonCount = 7;

// The key code of gamepad button `button` (0..19) on gamepad `gamepad` (1..8), or on any
// gamepad when `gamepad` is 0. None when out of range.
KeyCode joystickButtonKey(int gamepad, int button);
KeyCode mouseButtonKey(int button);

// "A", "Alpha3", "Joystick2Button7"; "" for a value that names no key.
std::string keyCodeName(KeyCode key);
// Exact, case-sensitive name to code. Unknown names give nullopt (callers keep their binding).
std::optional<KeyCode> parseKeyCode(std::string_view name);
bool isValidKeyCode(int value);
// Every defined code in ascending numeric order (None excluded).
const std::vector<KeyCode>& allKeyCodes();

// The short lower-case key names used by name queries and axis bindings ("a", "0", "space",
// "left shift", "up", "[1]", "f1", "mouse 0", "joystick button 0", "joystick 1 button 0").
std::optional<KeyCode> parseKeyName(std::string_view shortName);
std::string keyShortName(KeyCode key);

}  // namespace engine

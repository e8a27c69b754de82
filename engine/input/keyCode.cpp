/*
 * Maps key codes to their two printable names and back, and computes the codes of mouse and
 * gamepad buttons. One list of entries is built and sorted on first use, and the lookups by value,
 * full name and short name are derived from it, so a key added to that list shows up in all of
 * them. The button functions work by arithmetic alone and rely on the list using the same layout
 * of consecutive blocks. The numbers here must match the KeyCode enumeration, as nothing checks
 * one against the other.
 */
#include "engine/input/keyCode.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

struct KeyEntry {
    int value;
    std::string name;       // enumeration name
    std::string shortName;  // name used by name queries and axis bindings
};

// Adds `count` consecutive codes whose names are numbered from 0. With first 256, count 10, prefix
// "Keypad" and short names wrapped in "[" and "]", it yields 256 as "Keypad0" and "[0]" up to 265
// as "Keypad9" and "[9]".
void addRange(std::vector<KeyEntry>& out, int first, int count, const std::string& prefix,
              const std::string& shortPrefix, const std::string& shortSuffix = "") {
    // Appended, not "text" + string: GCC 12 falsely warns of overlap (-Wrestrict) there.
    for (int i = 0; i < count; ++i)
        out.push_back({first + i, std::string(prefix).append(std::to_string(i)),
                       std::string(shortPrefix).append(std::to_string(i)) + shortSuffix});
}

std::vector<KeyEntry> buildEntries() {
    std::vector<KeyEntry> e = {
        {8, "Backspace", "backspace"},
        {9, "Tab", "tab"},
        {12, "Clear", "clear"},
        {13, "Return", "return"},
        {19, "Pause", "pause"},
        {27, "Escape", "escape"},
        {32, "Space", "space"},
        {33, "Exclaim", "!"},
        {34, "DoubleQuote", "\""},
        {35, "Hash", "#"},
        {36, "Dollar", "$"},
        {37, "Percent", "%"},
        {38, "Ampersand", "&"},
        {39, "Quote", "'"},
        {40, "LeftParen", "("},
        {41, "RightParen", ")"},
        {42, "Asterisk", "*"},
        {43, "Plus", "+"},
        {44, "Comma", ","},
        {45, "Minus", "-"},
        {46, "Period", "."},
        {47, "Slash", "/"},
    };
    // The empty short prefix leaves the bare digit: code 51 is "Alpha3" and "3".
    addRange(e, 48, 10, "Alpha", "");
    const std::vector<KeyEntry> punctuation = {
        {58, "Colon", ":"},        {59, "Semicolon", ";"},   {60, "Less", "<"},
        {61, "Equals", "="},       {62, "Greater", ">"},     {63, "Question", "?"},
        {64, "At", "@"},           {91, "LeftBracket", "["}, {92, "Backslash", "\\"},
        {93, "RightBracket", "]"}, {94, "Caret", "^"},       {95, "Underscore", "_"},
        {96, "BackQuote", "`"},
    };
    e.insert(e.end(), punctuation.begin(), punctuation.end());
    for (int i = 0; i < 26; ++i)
        e.push_back({97 + i, std::string(1, char('A' + i)), std::string(1, char('a' + i))});
    const std::vector<KeyEntry> rest = {
        {123, "LeftCurlyBracket", "{"},  {124, "Pipe", "|"},
        {125, "RightCurlyBracket", "}"}, {126, "Tilde", "~"},
        {127, "Delete", "delete"},
    };
    e.insert(e.end(), rest.begin(), rest.end());
    addRange(e, 256, 10, "Keypad", "[", "]");
    const std::vector<KeyEntry> navigation = {
        {266, "KeypadPeriod", "[.]"},    {267, "KeypadDivide", "[/]"},
        {268, "KeypadMultiply", "[*]"},  {269, "KeypadMinus", "[-]"},
        {270, "KeypadPlus", "[+]"},      {271, "KeypadEnter", "enter"},
        {272, "KeypadEquals", "equals"}, {273, "UpArrow", "up"},
        {274, "DownArrow", "down"},      {275, "RightArrow", "right"},
        {276, "LeftArrow", "left"},      {277, "Insert", "insert"},
        {278, "Home", "home"},           {279, "End", "end"},
        {280, "PageUp", "page up"},      {281, "PageDown", "page down"},
    };
    e.insert(e.end(), navigation.begin(), navigation.end());
    // Function keys are numbered from 1, which addRange() cannot do: 282 is F1 and 296 is F15.
    for (int i = 0; i < 15; ++i)
        e.push_back({282 + i, std::string("F").append(std::to_string(i + 1)),
                     std::string("f").append(std::to_string(i + 1))});
    const std::vector<KeyEntry> modifiers = {
        {300, "Numlock", "numlock"},
        {301, "CapsLock", "caps lock"},
        {302, "ScrollLock", "scroll lock"},
        {303, "RightShift", "right shift"},
        {304, "LeftShift", "left shift"},
        {305, "RightControl", "right ctrl"},
        {306, "LeftControl", "left ctrl"},
        {307, "RightAlt", "right alt"},
        {308, "LeftAlt", "left alt"},
        {309, "RightMeta", "right meta"},
        {310, "LeftMeta", "left meta"},
        {313, "AltGr", "alt gr"},
        {315, "Help", "help"},
        {316, "Print", "print screen"},
        {317, "SysReq", "sys req"},
        {318, "Break", "break"},
        {319, "Menu", "menu"},
    };
    e.insert(e.end(), modifiers.begin(), modifiers.end());
    addRange(e, 323, mouseButtonCount, "Mouse", "mouse ");
    addRange(e, 330, gamepadButtonCount, "JoystickButton", "joystick button ");
    // Each gamepad's block of 20 follows the any-gamepad block at 330: gamepad 1 gets 350..369 and
    // gamepad 8 gets 490..509, ending exactly at KeyCode::Last.
    for (int pad = 1; pad <= gamepadKeySlots; ++pad)
        addRange(e, 330 + pad * gamepadButtonCount, gamepadButtonCount,
                 std::string("Joystick").append(std::to_string(pad)) + "Button",
                 std::string("joystick ").append(std::to_string(pad)) + " button ");
    // allKeyCodes() promises ascending order; sorting keeps that true even if an entry is added
    // out of place.
    std::sort(e.begin(), e.end(),
              [](const KeyEntry& a, const KeyEntry& b) { return a.value < b.value; });
    return e;
}

// The lookups derived from the entries. The default member initializers run before the constructor
// body, so the list is complete and the index is filled with -1 when the loop starts. A value that
// names no key, such as 65, keeps its -1.
struct KeyTables {
    std::vector<KeyEntry> entries = buildEntries();
    std::vector<int> indexByValue = std::vector<int>(keyCodeCount, -1);
    std::unordered_map<std::string, int> byName, byShortName;
    std::vector<KeyCode> codes;

    KeyTables() {
        for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
            // Each value must be below keyCodeCount or this writes past the end, so a code above
            // the current range needs KeyCode::Last raised with it.
            indexByValue[entries[i].value] = i;
            // emplace() keeps the first entry for a repeated name, so names must be unique for
            // each code to parse back.
            byName.emplace(entries[i].name, entries[i].value);
            byShortName.emplace(entries[i].shortName, entries[i].value);
            codes.push_back(static_cast<KeyCode>(entries[i].value));
        }
        // None has a full name only. It has no entry, so allKeyCodes() leaves it out and
        // parseKeyName("None") finds nothing.
        byName.emplace("None", 0);
    }
};

// A function-local static is built once, on the first call, so lookups made while other globals
// are being initialized also find it ready.
const KeyTables& tables() {
    static const KeyTables t;
    return t;
}

}  // namespace

// Gamepad 2, button 7 gives 330 + 2 * 20 + 7 = 377; gamepad 0 lands in the any-gamepad block
// 330..349.
KeyCode joystickButtonKey(int gamepad, int button) {
    if (gamepad < 0 || gamepad > gamepadKeySlots || button < 0 || button >= gamepadButtonCount)
        return KeyCode::None;
    return static_cast<KeyCode>(330 + gamepad * gamepadButtonCount + button);
}

KeyCode mouseButtonKey(int button) {
    if (button < 0 || button >= mouseButtonCount) return KeyCode::None;
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

bool isValidKeyCode(int value) {
    if (value == 0) return true;
    // The range tests come first because they guard the index into indexByValue.
    return value > 0 && value < keyCodeCount && tables().indexByValue[value] >= 0;
}

std::string keyCodeName(KeyCode key) {
    const int v = static_cast<int>(key);
    if (v == 0) return "None";
    if (!isValidKeyCode(v)) return "";
    return tables().entries[tables().indexByValue[v]].name;
}

// "None" gives an optional that holds KeyCode::None, while an unknown name gives an empty one, so
// callers have to test the optional and not the code.
std::optional<KeyCode> parseKeyCode(std::string_view name) {
    const auto& m = tables().byName;
    auto it = m.find(std::string(name));
    if (it == m.end()) return std::nullopt;
    return static_cast<KeyCode>(it->second);
}

const std::vector<KeyCode>& allKeyCodes() {
    return tables().codes;
}

std::optional<KeyCode> parseKeyName(std::string_view shortName) {
    const auto& m = tables().byShortName;
    auto it = m.find(std::string(shortName));
    if (it == m.end()) return std::nullopt;
    return static_cast<KeyCode>(it->second);
}

std::string keyShortName(KeyCode key) {
    const int v = static_cast<int>(key);
    // isValidKeyCode() accepts 0, but None has no entry: its index is -1, so it has to be turned
    // away here before the lookup.
    if (v <= 0 || !isValidKeyCode(v)) return "";
    return tables().entries[tables().indexByValue[v]].shortName;
}

}  // namespace engine

/*
 * Game code asks for a key by action name; FindKey turns the name into the bound key, and the
 * input system is asked about that key. Bindings live in the InputComponent entries of _input,
 * which LoadSettings fills from the file and SaveSettings writes back. awake registers the table
 * that Key() returns, so it must run before other code calls Key().
 */
#include "src/mobile/shell/GameInput.h"

#include <charconv>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/input/input.h"
#include "engine/io/application.h"
#include "engine/io/files.h"
#include "src/mobile/shell/InputComponent.h"

namespace {

// A function-local static is created on first use, so it does not depend on the initialization
// order of other globals.
Ref<GameInput>& live() {
    static Ref<GameInput> instance;
    return instance;
}

}  // namespace

// Null until a table has awakened, and again after the registered one is destroyed.
GameInput* GameInput::Key() {
    return live().get();
}

void GameInput::awake() {
    live() = this;
}

void GameInput::start() {
    if (GameInput* table = Key()) table->LoadSettings();
}

// Clears the reference only if it still points here, so destroying an older table does not
// unregister a newer one.
void GameInput::onDestroy() {
    if (live().get() == this) live() = nullptr;
}

// The game's install folder is read-only on phones: the table lives with the player's data.
std::string GameInput::settingsPath() const {
    return engine::Files::join(engine::Application::persistentDataPath(), fileName);
}

// The first action with the name wins. None stands both for an unknown name and for an action
// without a key.
engine::KeyCode GameInput::FindKey(const std::string& name) const {
    for (const Ref<InputComponent>& action : _input)
        if (action && action->_defaultKeyName == name) return action->keyCode;
    return engine::KeyCode::None;
}

bool GameInput::GetKey(const std::string& name) const {
    const engine::KeyCode key = FindKey(name);
    // None is ruled out before the input system is asked, so an unknown or unbound action reads as
    // not pressed.
    return key != engine::KeyCode::None && engine::Input::getKey(key);
}

bool GameInput::GetKeyDown(const std::string& name) const {
    const engine::KeyCode key = FindKey(name);
    return key != engine::KeyCode::None && engine::Input::getKeyDown(key);
}

bool GameInput::GetKeyUp(const std::string& name) const {
    const engine::KeyCode key = FindKey(name);
    return key != engine::KeyCode::None && engine::Input::getKeyUp(key);
}

std::vector<std::pair<std::string, int>> GameInput::parseKeyFile(const std::string& text) {
    std::vector<std::pair<std::string, int>> lines;
    size_t from = 0;
    // After the last line, from is one past the text size, which ends the loop. A final newline
    // yields one more empty line, skipped for having no "=".
    while (from <= text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(from, end - from);
        // Files with Windows line endings leave a carriage return, which would make the number
        // unreadable.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        from = end + 1;
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        std::string number = line.substr(equals + 1);
        // Anything from a second "=" on is dropped: "Jump=32=x" gives 32.
        const size_t cut = number.find('=');
        if (cut != std::string::npos) number.resize(cut);
        int key = 0;
        const char* first = number.data();
        const char* last = number.data() + number.size();
        // The whole text must be a number: "32a" stops early and gives 0. An empty or overflowing
        // number leaves the initial 0 in place.
        if (std::from_chars(first, last, key).ptr != last) key = 0;
        lines.emplace_back(line.substr(0, equals), key);
    }
    return lines;
}

// A missing or unreadable file gives the defaults. Actions that the file does not name keep their
// current key, and if a name occurs twice the later line wins.
void GameInput::LoadSettings() {
    const std::string path = settingsPath();
    if (!engine::Files::exists(path)) {
        DefaultSettings();
        return;
    }
    const std::optional<std::string> text = engine::Files::readAll(path);
    if (!text) {
        DefaultSettings();
        return;
    }
    for (const auto& [name, number] : parseKeyFile(*text))
        for (const Ref<InputComponent>& action : _input)
            if (action && action->_defaultKeyName == name) {
                // Only numbers the input system knows bind a key.
                action->keyCode = engine::isValidKeyCode(number)
                                      ? static_cast<engine::KeyCode>(number)
                                      : engine::KeyCode::None;
                action->showKey();
            }
}

// Writes the format parseKeyFile reads, with the key as its number: an action "Jump" bound to key
// 32 becomes "Jump=32". Empty entries are skipped, and the log line appears only if the write
// succeeded.
void GameInput::SaveSettings() {
    std::string text;
    for (const Ref<InputComponent>& action : _input)
        if (action)
            text += action->_defaultKeyName + "=" +
                    std::to_string(static_cast<int>(action->keyCode)) + "\n";
    const std::string path = settingsPath();
    engine::Files::ensureFolder(engine::Application::persistentDataPath());
    if (engine::Files::writeAtomic(path, text))
        engine::Debug::log(sceneObject().name() + " (GameInput) Save ...: " + path);
}

// Changes the bindings and their labels in memory only; the file keeps the old keys until
// SaveSettings runs.
void GameInput::DefaultSettings() {
    for (const Ref<InputComponent>& action : _input)
        if (action) {
            action->keyCode = action->_defaultKeyCode;
            action->showKey();
        }
}

const engine::MessageTable* GameInput::messageTable() const {
    static const engine::MessageTable table = engine::MessageTable(Behaviour::messageTable())
                                                  .add("ButtonSave", &GameInput::ButtonSave)
                                                  .add("ButtonDefault", &GameInput::ButtonDefault);
    return &table;
}

// The shell's key table: named actions bound to keys by rebinding buttons, kept in the text
// file "input.settings" (one "name=key number" line per action).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/input/keyCode.h"
#include "src/prelude.h"

class InputComponent;

class GameInput : public engine::Behaviour {
  public:
    std::string fileName = "input.settings";
    std::vector<Ref<InputComponent>> _input;

    // The last table created.
    static GameInput* Key();

    void awake() override;
    void start() override;
    void onDestroy() override;

    bool GetKey(const std::string& name) const;
    bool GetKeyDown(const std::string& name) const;
    bool GetKeyUp(const std::string& name) const;
    engine::KeyCode FindKey(const std::string& name) const;

    void LoadSettings();
    void SaveSettings();
    void DefaultSettings();
    void ButtonSave() { SaveSettings(); }
    void ButtonDefault() { DefaultSettings(); }

    // The key file's path, in the persistent data folder.
    std::string settingsPath() const;
    // The file's lines as (action name, key number); a number that is not one reads as 0 and a
    // line without "=" is skipped.
    static std::vector<std::pair<std::string, int>> parseKeyFile(const std::string& text);

    const engine::MessageTable* messageTable() const override;
};

// One rebinding button of the shell's key table: its action's name, its default and bound keys,
// and the wait for the next key pressed.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/input/keyCode.h"
#include "src/prelude.h"

namespace engine {
class Task;
class Text;
}  // namespace engine

class InputComponent : public engine::Behaviour {
  public:
    Ref<engine::Text> _buttonText;
    // The action's name, also its key in the key file.
    std::string _defaultKeyName;
    engine::KeyCode _defaultKeyCode = engine::KeyCode::None;
    engine::KeyCode keyCode = engine::KeyCode::None;
    std::string tmpKey;

    // Shows "Press Key" and binds the next key pressed; Escape keeps the old binding.
    void ButtonSetKey();
    void showKey();
    bool waitingForKey() const { return waitTask.running(); }

    const engine::MessageTable* messageTable() const override;

  private:
    engine::TaskHandle waitTask;
    engine::Task waitForKey();
};

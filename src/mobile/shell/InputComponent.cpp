/*
 * ButtonSetKey swaps the label for a prompt and starts a task that polls the keys once per frame.
 * The task ends when a key is bound or Escape restores the label kept in tmpKey.
 */
#include "src/mobile/shell/InputComponent.h"

#include "engine/core/messageTable.h"
#include "engine/core/task.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"

void InputComponent::showKey() {
    if (_buttonText) _buttonText->text = engine::keyCodeName(keyCode);
}

void InputComponent::ButtonSetKey() {
    tmpKey = _buttonText ? _buttonText->text : std::string();
    if (_buttonText) _buttonText->text = "Press Key";
    // Ends a wait still in progress, so that one press cannot be taken by two tasks.
    stopTask(waitTask);
    waitTask = startTask(waitForKey());
}

engine::Task InputComponent::waitForKey() {
    // The press that started the wait is not taken as the new key.
    co_await engine::nextFrame();
    while (true) {
        // Tested before the other keys, so Escape itself can never be bound.
        if (engine::Input::getKeyDown(engine::KeyCode::Escape)) {
            if (_buttonText) _buttonText->text = tmpKey;
            break;
        }
        bool bound = false;
        // The loop does not stop at a match: if several keys go down in the same frame, the last
        // one in the list is bound.
        for (engine::KeyCode key : engine::allKeyCodes())
            if (key != engine::KeyCode::None && engine::Input::getKeyDown(key)) {
                keyCode = key;
                bound = true;
            }
        if (bound) {
            showKey();
            break;
        }
        co_await engine::nextFrame();
    }
    waitTask = {};
}

const engine::MessageTable* InputComponent::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("ButtonSetKey", &InputComponent::ButtonSetKey);
    return &table;
}

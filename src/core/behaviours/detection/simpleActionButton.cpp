/*
 * Sends functionName as a message to objectToActive, or does nothing when no receiver is set; the
 * table lets activateDevice itself be reached by name.
 */
#include "src/core/behaviours/detection/simpleActionButton.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"

void simpleActionButton::activateDevice() {
    if (SceneObject* receiver = objectToActive.get()) receiver->sendMessage(functionName);
}

const engine::MessageTable* simpleActionButton::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable().add("activateDevice", &simpleActionButton::activateDevice);
    return &table;
}

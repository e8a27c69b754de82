/*
 * Passes wheel input to the referenced padlock only while the in-use flag is set, and raises one
 * of two events when that flag is written, provided events are switched on.
 */
#include "src/devices/terminals/padlockSystemPlayerManagement.h"

#include "engine/core/messageTable.h"
#include "src/devices/terminals/padlockSystem.h"

void padlockSystemPlayerManagement::inputRotateWheel(bool directionUp) {
    if (!usingPadlock) return;
    if (padlockSystem* padlock = currentPadlockSystem.get()) padlock->inputRotateWheel(directionUp);
}

void padlockSystemPlayerManagement::setUsingPadlockState(bool state) {
    usingPadlock = state;
    // The flag is stored first, so a listener that reads it sees the new state. Repeating the same
    // state raises its event again.
    checkEventsOnStateChange(state);
}

void padlockSystemPlayerManagement::checkEventsOnStateChange(bool state) {
    if (!useEventsOnStateChange) return;
    if (state)
        evenOnStateEnabled.invoke();
    else
        eventOnStateDisabled.invoke();
}

const engine::MessageTable* padlockSystemPlayerManagement::messageTable() const {
    using self = padlockSystemPlayerManagement;
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputRotateWheel", &self::inputRotateWheel)
            .add("setUsingPadlockState", &self::setUsingPadlockState);
    return &table;
}

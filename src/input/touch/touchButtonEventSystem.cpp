#include "src/input/touch/touchButtonEventSystem.h"

#include "engine/core/messageTable.h"

void touchButtonEventSystem::onPointerDown(engine::PointerEventData&) {
    if (!eventEnabled) return;
    eventOnPressDown.invoke();
    buttonPressed = true;
}

void touchButtonEventSystem::onPointerUp(engine::PointerEventData&) {
    // Only a press this button reported is released, so a press already ended by switching the
    // events is not released a second time when the finger lifts.
    if (!eventEnabled || !buttonPressed) return;
    eventOnPressUp.invoke();
    buttonPressed = false;
}

void touchButtonEventSystem::setEventEnabledState(bool state) {
    eventEnabled = state;
    if (buttonPressed) {
        eventOnPressUp.invoke();
        buttonPressed = false;
    }
}

void touchButtonEventSystem::onDisable() {
    // A held button that goes away reports its release once, so nothing stays pressed.
    if (eventEnabled && buttonPressed) {
        eventOnPressUp.invoke();
        buttonPressed = false;
    }
}

const engine::MessageTable* touchButtonEventSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setEventEnabledState", &touchButtonEventSystem::setEventEnabledState);
    return &table;
}

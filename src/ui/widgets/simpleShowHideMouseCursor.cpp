/*
 * Passes a cursor request on to the pause hub when it differs from the remembered state; showing
 * and hiding, called directly or by message, end in the same method.
 */
#include "src/ui/widgets/simpleShowHideMouseCursor.h"

#include "engine/core/messageTable.h"
#include "src/ui/pause/menuPause.h"

void simpleShowHideMouseCursor::showOrHideMouseCursor(bool state) {
    menuPause* hub = pauseManager.get();
    // With no hub the remembered state is left alone, so the same request can still take effect
    // once a hub is set.
    if (!showOrHideMouseCursorEnabled || state == showMouseCursorActive || !hub) return;
    showMouseCursorActive = state;
    hub->showOrHideCursor(state);
    hub->usingDeviceState(state);
    hub->usingSubMenuState(state);
}

const engine::MessageTable* simpleShowHideMouseCursor::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("showOrHideMouseCursor", &simpleShowHideMouseCursor::showOrHideMouseCursor)
            .add("showMouseCursor", &simpleShowHideMouseCursor::showMouseCursor)
            .add("hideMouseCursor", &simpleShowHideMouseCursor::hideMouseCursor);
    return &table;
}

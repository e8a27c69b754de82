/*
 * Player input reaches a hiding place through one gate, placeInUse(), and each input handler drops
 * its call when that gate returns null. setPlayerHidingState() opens or closes the gate and then
 * raises the matching event, if events are enabled. The message table exposes the state setter and
 * the input handlers by name.
 */
#include "src/ai/hiding/hideCharacterFixedPlaceSystemPlayerManagement.h"

#include "engine/core/messageTable.h"
#include "src/ai/hiding/hideCharacterFixedPlaceSystem.h"

// The flag decides, not the reference: ending the hiding leaves currentFixedHideSystem assigned,
// so testing the reference alone would keep sending input there.
hideCharacterFixedPlaceSystem* hideCharacterFixedPlaceSystemPlayerManagement::placeInUse() const {
    return playerHiding ? currentFixedHideSystem.get() : nullptr;
}

void hideCharacterFixedPlaceSystemPlayerManagement::setPlayerHidingState(bool state) {
    // Stored before the events run, so a listener that reads playerHiding sees the new value.
    playerHiding = state;
    checkEventsOnStateChange(state);
}

// The old state is not compared, so setting true twice in a row invokes evenOnStateEnabled twice.
void hideCharacterFixedPlaceSystemPlayerManagement::checkEventsOnStateChange(bool state) {
    if (!useEventsOnStateChange) return;
    if (state)
        evenOnStateEnabled.invoke();
    else
        eventOnStateDisabled.invoke();
}

void hideCharacterFixedPlaceSystemPlayerManagement::hideInputResetCameraTransform() {
    if (hideCharacterFixedPlaceSystem* place = placeInUse()) place->inputResetCameraTransform();
}

void hideCharacterFixedPlaceSystemPlayerManagement::hideInputSetIncreaseZoomStateByButton(
    bool state) {
    if (hideCharacterFixedPlaceSystem* place = placeInUse())
        place->inputSetIncreaseZoomStateByButton(state);
}

void hideCharacterFixedPlaceSystemPlayerManagement::hideInputSetDecreaseZoomStateByButton(
    bool state) {
    if (hideCharacterFixedPlaceSystem* place = placeInUse())
        place->inputSetDecreaseZoomStateByButton(state);
}

void hideCharacterFixedPlaceSystemPlayerManagement::hideInputSetZoomValueByMouseWheel(bool state) {
    if (hideCharacterFixedPlaceSystem* place = placeInUse())
        place->inputSetZoomValueByMouseWheel(state);
}

const engine::MessageTable* hideCharacterFixedPlaceSystemPlayerManagement::messageTable() const {
    using self = hideCharacterFixedPlaceSystemPlayerManagement;
    // Built on the first call and shared by all instances; it starts from the base table, so
    // inherited entries stay reachable.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setPlayerHidingState", &self::setPlayerHidingState)
            .add("hideInputResetCameraTransform", &self::hideInputResetCameraTransform)
            .add("hideInputSetIncreaseZoomStateByButton",
                 &self::hideInputSetIncreaseZoomStateByButton)
            .add("hideInputSetDecreaseZoomStateByButton",
                 &self::hideInputSetDecreaseZoomStateByButton)
            .add("hideInputSetZoomValueByMouseWheel", &self::hideInputSetZoomValueByMouseWheel);
    return &table;
}

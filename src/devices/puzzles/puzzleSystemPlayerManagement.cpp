/*
 * Passes the player's puzzle input on to the current puzzle and drops it while no puzzle is in
 * use. Each relay asks `playing` for its target, so the conditions for relaying sit in one place.
 * The using state and the puzzle are set by separate calls, in either order, and input flows once
 * both are in place.
 */
#include "src/devices/puzzles/puzzleSystemPlayerManagement.h"

#include "engine/core/messageTable.h"
#include "src/devices/puzzles/puzzleSystem.h"

// The flag is stored before the events fire, so a listener already sees the new state. Setting the
// same state twice fires its event twice, as the old value isn't compared.
void puzzleSystemPlayerManagement::setUsingPuzzleState(bool state) {
    usingPuzzle = state;
    checkEventsOnStateChange(state);
}

// Fires an event without changing `usingPuzzle`, so sending this message alone doesn't start or
// stop the relaying.
void puzzleSystemPlayerManagement::checkEventsOnStateChange(bool state) {
    if (!useEventsOnStateChange) return;
    if (state)
        evenOnStateEnabled.invoke();
    else
        eventOnStateDisabled.invoke();
}

// Gives null while `usingPuzzle` is false even if a puzzle is still set, so the puzzle needn't be
// cleared when play ends.
puzzleSystem* puzzleSystemPlayerManagement::playing() const {
    return usingPuzzle ? currentPuzzleSystem.get() : nullptr;
}

void puzzleSystemPlayerManagement::puzzleObjectInputSetRotateObjectState(bool state) {
    if (puzzleSystem* p = playing()) p->inputSetRotateObjectState(state);
}

void puzzleSystemPlayerManagement::puzzleObjectInputIncreaseObjectHolDistanceByButton(bool state) {
    if (puzzleSystem* p = playing()) p->inputIncreaseObjectHolDistanceByButton(state);
}

void puzzleSystemPlayerManagement::puzzleObjectInputDecreaseObjectHolDistanceByButton(bool state) {
    if (puzzleSystem* p = playing()) p->inputDecreaseObjectHolDistanceByButton(state);
}

void puzzleSystemPlayerManagement::puzzleObjectInputSetObjectHolDistanceByMouseWheel(bool farther) {
    if (puzzleSystem* p = playing()) p->inputSetObjectHolDistanceByMouseWheel(farther);
}

void puzzleSystemPlayerManagement::puzzleObjectInputResetPuzzle() {
    if (puzzleSystem* p = playing()) p->inputResetPuzzle();
}

const engine::MessageTable* puzzleSystemPlayerManagement::messageTable() const {
    using self = puzzleSystemPlayerManagement;
    // Built once, on the first call, on top of the base class's table. Senders use these strings,
    // so a changed spelling breaks them without a compile error.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setUsingPuzzleState", &self::setUsingPuzzleState)
            .add("setcurrentPuzzleSystem", &self::setcurrentPuzzleSystem)
            .add("checkEventsOnStateChange", &self::checkEventsOnStateChange)
            .add("puzzleObjectInputSetRotateObjectState",
                 &self::puzzleObjectInputSetRotateObjectState)
            .add("puzzleObjectInputIncreaseObjectHolDistanceByButton",
                 &self::puzzleObjectInputIncreaseObjectHolDistanceByButton)
            .add("puzzleObjectInputDecreaseObjectHolDistanceByButton",
                 &self::puzzleObjectInputDecreaseObjectHolDistanceByButton)
            .add("puzzleObjectInputSetObjectHolDistanceByMouseWheel",
                 &self::puzzleObjectInputSetObjectHolDistanceByMouseWheel)
            .add("puzzleObjectInputResetPuzzle", &self::puzzleObjectInputResetPuzzle);
    return &table;
}

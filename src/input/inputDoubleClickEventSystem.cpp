/*
 * Counts presses and invokes the callback list once enough of them arrive in time.
 * `checkClickInput` reads the clock once and passes it to one of two modes, which share one
 * counter and one time stamp but give the stamp different meanings.
 */
#include "src/input/inputDoubleClickEventSystem.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/time.h"

const engine::MessageTable* inputDoubleClickEventSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("checkClickInput", &inputDoubleClickEventSystem::checkClickInput);
    return &table;
}

void inputDoubleClickEventSystem::checkClickInput() {
    if (!checkDoubleClickEnabled) return;
    const float now = engine::Time::time();
    if (useMaxTimeDuringAllClicks)
        checkClickInSeriesMode(now);
    else
        checkClickInGapMode(now);
}

void inputDoubleClickEventSystem::checkClickInGapMode(float now) {
    // With a limit of 0.4 and three presses needed, presses at 1.0, 1.3 and 1.6 count 1, 2 and 3,
    // and the third fires.
    pressedInTime = now < lastTimeClickUsed + maxTimeBetweenClicks;
    // A press after a long gap starts a new series.
    currentNumberOfClicks = pressedInTime ? currentNumberOfClicks + 1 : 1;
    if (currentNumberOfClicks >= numberOfClicksToActivateInput) {
        eventOnActivateInput.invoke();
        currentNumberOfClicks = 0;
    }
    lastTimeClickUsed = now;
}

void inputDoubleClickEventSystem::checkClickInSeriesMode(float now) {
    if (lastTimeClickUsed == 0) lastTimeClickUsed = now;
    ++currentNumberOfClicks;
    const float elapsed = now - lastTimeClickUsed;
    pressedInTime = elapsed < maxTimeForAllClicks;
    if (currentNumberOfClicks < numberOfClicksToActivateInput) {
        // The late press closes the series and does not count towards a new one; the next press
        // opens that.
        if (elapsed > maxTimeForAllClicks) {
            lastTimeClickUsed = 0;
            currentNumberOfClicks = 0;
            Debug::log("too much wait", this);
        }
        return;
    }
    // The comparison is strict, so a limit of 0 never fires in this mode.
    if (elapsed < maxTimeForAllClicks) {
        eventOnActivateInput.invoke();
        Debug::log("pressed in time", this);
    } else {
        Debug::log("amount pressed, but too much wait", this);
    }
    lastTimeClickUsed = 0;
    currentNumberOfClicks = 0;
}

#include "src/input/actionInputDelaySystem.h"

#include "engine/core/messageTable.h"
#include "engine/core/time.h"

const engine::MessageTable* actionInputDelaySystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputSetPressedDownState", &actionInputDelaySystem::inputSetPressedDownState)
            .add("inpuSetPressedUpState", &actionInputDelaySystem::inpuSetPressedUpState);
    return &table;
}

void actionInputDelaySystem::fire() {
    eventTriggered = true;
    actionEvent.invoke();
}

void actionInputDelaySystem::inputSetPressedDownState() {
    if (!checkInputEnabled) return;
    const float now = engine::Time::time();
    pressedDown = true;
    if (!previousPressedDown) {
        previousPressedDown = true;
        eventTriggered = false;
        lastTimePressedDown = now;
    } else if (eventTriggered) {
        return;
    }
    // Once per press: the flag stops every later call of this press above.
    if (pressTypeCheck == pressType::hold && now > lastTimePressedDown + actionDelay) fire();
}

void actionInputDelaySystem::inpuSetPressedUpState() {
    if (!checkInputEnabled) return;
    const float now = engine::Time::time();
    pressedDown = false;
    // A release with no press in progress (a second release, or one whose press was never
    // reported) has no hold to measure; judging it against an old press time would fire the
    // gesture for a press that did not happen.
    if (!previousPressedDown) return;
    previousPressedDown = false;
    eventTriggered = false;
    if (pressTypeCheck != pressType::up) return;
    const float deadline = lastTimePressedDown + actionDelay;
    if (useLowerDelay ? now < deadline : now > deadline) fire();
}

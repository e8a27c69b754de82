/*
 * Raises callback lists for an activation, either one regular list or an on/off pair chosen by the
 * stored activated flag. activateDevice is the entry that respects the delay, while callEvent acts
 * at once. The methods that set or repeat a state work only in pair mode and bypass the delay.
 */
#include "src/core/events/simpleEventSystem.h"

#include "engine/core/messageTable.h"
#include "engine/core/task.h"

void simpleEventSystem::start() {
    // Going through activateDevice means the delay setting also applies to the call on start.
    if (callOnStart) activateDevice();
}

void simpleEventSystem::activateDevice() {
    if (!eventEnabled) return;
    if (!useDelayToEvent) {
        callEvent();
        return;
    }
    // A new activation replaces a pending one.
    stopTask(delayCoroutine);
    delayCoroutine = startTask(callEventWithDelay());
}

engine::Task simpleEventSystem::callEventWithDelay() {
    co_await engine::waitForSeconds(delayToEvent);
    callEvent();
}

void simpleEventSystem::callEvent() {
    // The check is repeated because a delayed call arrives here later: disabling the component
    // during the wait drops the event.
    if (!eventEnabled) return;
    if (!useEventsOnActivateAndDisabled) {
        regularEventToCall.invoke();
        return;
    }
    // The flag flips before the list is chosen, so from the default false the first activation
    // raises eventToCallOnActivate and the second eventToCallOnDisable.
    activated = !activated;
    callEventsForState();
}

void simpleEventSystem::callEventsForState() {
    if (activated)
        eventToCallOnActivate.invoke();
    else
        eventToCallOnDisable.invoke();
}

// The list is raised even when the state is unchanged, so passing true twice raises
// eventToCallOnActivate twice.
void simpleEventSystem::setActivatedStateAndCallEvents(bool state) {
    if (!eventEnabled || !useEventsOnActivateAndDisabled) return;
    activated = state;
    callEventsForState();
}

void simpleEventSystem::callEventsForCurrentActivatedState() {
    if (eventEnabled && useEventsOnActivateAndDisabled) callEventsForState();
}

const engine::MessageTable* simpleEventSystem::messageTable() const {
    using E = simpleEventSystem;
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("activateDevice", &E::activateDevice)
            .add("callEvent", &E::callEvent)
            .add("setActivatedStateAndCallEvents", &E::setActivatedStateAndCallEvents)
            .add("setActivatedState", &E::setActivatedState)
            .add("callEventsForCurrentActivatedState", &E::callEventsForCurrentActivatedState)
            .add("setEventEnabledState", &E::setEventEnabledState);
    return &table;
}

/*
 * Runs a list of callback steps, either all within one call or as a timed task. Starting a timed
 * run first stops the one before it. Each start and stop raises runGeneration; the task remembers
 * the number it began with and quits once a callback has changed it, so an overtaken run does not
 * go on firing steps.
 */
#include "src/core/events/eventInfoSystem.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "src/core/events/remoteEventSystem.h"

void eventInfoSystem::activateActionEventInfoList() {
    if (!eventInfoEnabled) return;
    if (!useDelayEnabled) {
        // Without delays neither eventInProcess nor eventTriggered is touched. The size is read on
        // each pass because a callback may change the list.
        for (std::size_t i = 0; i < eventInfoList.size(); ++i) callEntry(eventInfoList[i]);
        return;
    }
    // A restart counts as a stop, so a run in progress is reported through
    // eventOnStopCoroutineIfActive before the new one begins.
    stopCheckActionEventInfoList();
    eventInfoListCoroutine = startTask(checkActionEventInfoList());
}

void eventInfoSystem::stopCheckActionEventInfoList() {
    stopTask(eventInfoListCoroutine);
    ++runGeneration;
    if (eventInProcess && useEventOnStopCoroutineIfActive) eventOnStopCoroutineIfActive.invoke();
    eventInProcess = false;
}

void eventInfoSystem::callEntry(eventInfo& entry) {
    currentEventInfo = &entry;
    // Read before the callbacks run: they may change this component.
    const bool useRemoteEvent = entry.useRemoteEvent;
    const std::string remoteEventName = entry.remoteEventName;
    entry.eventToUse.invoke();
    if (useRemoteEvent)
        if (remoteEventSystem* events = mainRemoteEventSystem.get())
            events->callRemoteEvent(remoteEventName);
}

float eventInfoSystem::delayOf(const eventInfo& entry) {
    if (!useSpeedMultiplier) return entry.delayToActivate;
    // A multiplier of 0 (the default) or below would stretch every delay to forever.
    if (speedMultiplier <= 0) {
        if (!speedWarned) {
            speedWarned = true;
            engine::Debug::logWarning("WARNING: the speed multiplier of the event info system " +
                                          name() + " is not above 0; the delays are used as set",
                                      this);
        }
        return entry.delayToActivate;
    }
    // A multiplier of 2 turns a delay of 3 into 1.5, and one of 0.5 turns it into 6.
    return entry.delayToActivate / speedMultiplier;
}

engine::Task eventInfoSystem::checkActionEventInfoList() {
    const std::uint32_t generation = ++runGeneration;
    eventInProcess = true;
    for (eventInfo& entry : eventInfoList) entry.eventTriggered = false;
    const std::size_t count = eventInfoList.size();

    // Delays of 1, 2 and 3 fire at about 1, 3 and 6 seconds in this branch, and at about 1, 2 and
    // 3 in the other.
    if (useAccumulativeDelay) {
        for (std::size_t i = 0; i < count; ++i) {
            co_await engine::waitForSeconds(delayOf(eventInfoList[i]));
            if (i >= eventInfoList.size()) break;
            eventInfoList[i].eventTriggered = true;
            callEntry(eventInfoList[i]);
            // Leaves eventInProcess alone: the stop has already cleared it, or it now belongs to
            // the newer run.
            if (generation != runGeneration) co_return;
        }
    } else {
        // Every delay counts from the start; the entries whose time has come fire together,
        // in list order, on the first frame past it.
        const float startTime = Time::time();
        std::size_t fired = 0;
        for (;;) {
            for (std::size_t i = 0; i < count && i < eventInfoList.size(); ++i) {
                eventInfo& entry = eventInfoList[i];
                // The comparison is strict, so a delay of 0 does not fire while the clock still
                // reads startTime.
                if (entry.eventTriggered || Time::time() <= startTime + delayOf(entry)) continue;
                entry.eventTriggered = true;
                ++fired;
                callEntry(entry);
                if (generation != runGeneration) co_return;
            }
            // An empty list has nothing to finish: the run idles until stopped.
            if (count > 0 && fired >= count) break;
            co_await engine::nextFrame();
        }
    }
    eventInProcess = false;
}

const engine::MessageTable* eventInfoSystem::messageTable() const {
    using E = eventInfoSystem;
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("activateActionEventInfoList", &E::activateActionEventInfoList)
            .add("stopCheckActionEventInfoList", &E::stopCheckActionEventInfoList)
            .add("setEventInfoEnabledState", &E::setEventInfoEnabledState);
    return &table;
}

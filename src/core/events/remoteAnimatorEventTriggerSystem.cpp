/*
 * Looks up an event by name in a linear search and fires the first enabled match, optionally
 * disabling it afterwards. The state setters search the same list but stop at the first entry of
 * that name, enabled or not.
 */
#include "src/core/events/remoteAnimatorEventTriggerSystem.h"

#include "engine/core/debug.h"

void remoteAnimatorEventTriggerSystem::callRemoteEvent(const std::string& eventName) {
    if (!remoteEventsEnabled) return;
    // The list's size is read on each call.
    for (std::size_t i = 0; i < eventInfoList.size(); ++i) {
        currentEventInfo = &eventInfoList[i];
        // A disabled entry doesn't end the search, so with two entries of one name the second
        // answers while the first is off.
        if (!currentEventInfo->eventEnabled || currentEventInfo->Name != eventName) continue;
        // With useRegularEvent off nothing is invoked, yet the entry still counts as called: it
        // can be disabled and it ends the search.
        if (currentEventInfo->useRegularEvent) currentEventInfo->eventToActive.invoke();
        if (currentEventInfo->disableEventAfterActivation) currentEventInfo->eventEnabled = false;
        if (showDebugPrint) engine::Debug::log(eventName);
        return;
    }
}

void remoteAnimatorEventTriggerSystem::setEnabledEventState(const std::string& eventName) {
    setEnabledOrDisabledEventState(true, eventName);
}

void remoteAnimatorEventTriggerSystem::setDisabledEventState(const std::string& eventName) {
    setEnabledOrDisabledEventState(false, eventName);
}

void remoteAnimatorEventTriggerSystem::setEnabledOrDisabledEventState(
    bool state, const std::string& eventName) {
    for (remoteEventSystem::eventInfo& entry : eventInfoList)
        if (entry.Name == eventName) {
            entry.eventEnabled = state;
            return;
        }
}

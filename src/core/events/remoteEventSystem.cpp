/*
 * Looks up a table entry by name, raises the callback list that fits the kind of call, and then
 * closes the call. Each call method follows the same path: findEntry picks the entry, the entry's
 * own flag decides whether the list runs, and finishCall applies the one-shot rule and the log.
 * The entry is a pointer into eventInfoList that is used again after the callbacks, so they must
 * not resize that list. Enabling and disabling by name bypasses findEntry.
 */
#include "src/core/events/remoteEventSystem.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/task.h"

remoteEventSystem::eventInfo* remoteEventSystem::findEntry(const std::string& eventName) {
    if (!remoteEventsEnabled) return nullptr;
    // The table does not change size at run time; its count is read once.
    if (eventInfoListCount == 0) eventInfoListCount = static_cast<int>(eventInfoList.size());
    // A zero count is not kept as final: an empty table is measured again on the next call.
    if (eventInfoListCount < 1) return nullptr;
    // The smaller of the stored count and the real size bounds the loop. With a stored count of 5,
    // a list cut to 3 is searched up to 3, and one grown to 8 only up to 5.
    const std::size_t count =
        std::min(static_cast<std::size_t>(eventInfoListCount), eventInfoList.size());
    for (std::size_t i = 0; i < count; ++i) {
        // This member moves with the loop, so after a failed search it points at the last entry
        // examined, not at a match.
        currentEventInfo = &eventInfoList[i];
        if (currentEventInfo->eventEnabled && currentEventInfo->Name == eventName)
            return currentEventInfo;
    }
    return nullptr;
}

void remoteEventSystem::finishCall(eventInfo& entry, const std::string& eventName, bool logAfter) {
    // This also runs when the entry's list for that kind of call is off, so such a call still uses
    // up a one-shot entry. If two enabled entries share a name and the first is one-shot, the
    // first call takes it and the next call reaches the second.
    if (entry.disableEventAfterActivation) entry.eventEnabled = false;
    if (logAfter && showDebugPrint) engine::Debug::log(eventName);
}

void remoteEventSystem::callRemoteEvent(const std::string& eventName) {
    eventInfo* entry = findEntry(eventName);
    if (!entry) return;
    // The plain call logs before its callbacks and passes false to finishCall, so the name is not
    // logged twice.
    if (showDebugPrint) engine::Debug::log(eventName);
    if (entry->useRegularEvent) entry->eventToActive.invoke();
    finishCall(*entry, eventName, false);
}

void remoteEventSystem::callRemoveEvent(const std::string& eventName) {
    callRemoteEvent(eventName);
}

void remoteEventSystem::callRemoteEventWithAmount(const std::string& eventName, float amount) {
    eventInfo* entry = findEntry(eventName);
    if (!entry) return;
    if (entry->useAmountOnEvent) entry->eventToActiveAmount.invoke(amount);
    finishCall(*entry, eventName, true);
}

void remoteEventSystem::callRemoteEventWithBool(const std::string& eventName, bool state) {
    eventInfo* entry = findEntry(eventName);
    if (!entry) return;
    if (entry->useBoolOnEvent) entry->eventToActiveBool.invoke(state);
    finishCall(*entry, eventName, true);
}

void remoteEventSystem::callRemoteEventWithGameObject(const std::string& eventName,
                                                      SceneObject* objectToSend) {
    eventInfo* entry = findEntry(eventName);
    if (!entry) return;
    if (entry->useGameObjectOnEvent) entry->eventToActiveGameObject.invoke(objectToSend);
    finishCall(*entry, eventName, true);
}

void remoteEventSystem::callRemoteEventWithTransform(const std::string& eventName,
                                                     Transform* transformToSend) {
    eventInfo* entry = findEntry(eventName);
    if (!entry) return;
    if (entry->useTransformOnEvent) entry->eventToActiveTransform.invoke(transformToSend);
    finishCall(*entry, eventName, true);
}

void remoteEventSystem::callRemoteEventWithString(const std::string& eventName,
                                                  const std::string& value) {
    eventInfo* entry = findEntry(eventName);
    if (!entry) return;
    if (entry->useStringOnEvent) entry->eventToActivateString.invoke(value);
    finishCall(*entry, eventName, true);
}

void remoteEventSystem::setEnabledEventState(const std::string& eventName) {
    setEnabledOrDisabledEventState(true, eventName);
}

void remoteEventSystem::setDisabledEventState(const std::string& eventName) {
    setEnabledOrDisabledEventState(false, eventName);
}

// Unlike findEntry, this ignores whether the entry is enabled. If the first of two entries with
// the same name is already off, disabling that name touches the first again and the second still
// answers.
void remoteEventSystem::setEnabledOrDisabledEventState(bool state, const std::string& eventName) {
    for (eventInfo& entry : eventInfoList)
        if (entry.Name == eventName) {
            entry.eventEnabled = state;
            return;
        }
}

// Names are called in list order. A name listed twice is called twice, unless its first call
// switched off a one-shot entry and no other enabled entry has that name.
void remoteEventSystem::checkRemoteEventsOnStartList() {
    for (std::size_t i = 0; i < remoteEventsOnStartList.size(); ++i)
        callRemoteEvent(remoteEventsOnStartList[i]);
}

void remoteEventSystem::start() {
    if (activateRemoteEventsOnStart) startTask(callRemoteEventsOnStart());
}

// Waiting for the end of the frame lets the rest of that frame's work run before the listed events
// are called.
engine::Task remoteEventSystem::callRemoteEventsOnStart() {
    co_await engine::waitForEndOfFrame();
    checkRemoteEventsOnStartList();
}

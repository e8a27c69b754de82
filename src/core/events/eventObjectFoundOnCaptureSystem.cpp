/*
 * Two entry points, one plain and one that hands over the caught object, share the eventEnabled
 * and callEventMultipleTimes settings. Each has its own fired flag, so a capture reported through
 * one leaves the other ready to fire.
 */
#include "src/core/events/eventObjectFoundOnCaptureSystem.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"

void eventObjectFoundOnCaptureSystem::callEventOnCapture() {
    if (!eventEnabled || eventTriggered) return;
    eventToCallOnCapture.invoke();
    if (showDebugPrint) engine::Debug::log("Event Called on Capture", this);
    if (!callEventMultipleTimes) eventTriggered = true;
}

void eventObjectFoundOnCaptureSystem::callEventOnCaptureWithGameObject(SceneObject* objectToSend) {
    // A null object, or a call while sending is switched off, returns before the flag is set and
    // so doesn't use up the single firing.
    if (!eventEnabled || !useEventToSendObject || !objectToSend || eventTriggeredWithGameObject)
        return;
    if (showDebugPrint) engine::Debug::log("Event Called on Capture With GameObject", this);
    eventToSendObject.invoke(objectToSend);
    if (!callEventMultipleTimes) eventTriggeredWithGameObject = true;
}

const engine::MessageTable* eventObjectFoundOnCaptureSystem::messageTable() const {
    using E = eventObjectFoundOnCaptureSystem;
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("callEventOnCapture", &E::callEventOnCapture)
            .add("callEventOnCaptureWithGameObject", &E::callEventOnCaptureWithGameObject)
            .add("setEventEnabledState", &E::setEventEnabledState);
    return &table;
}

/*
 * Tracks whether the player is examining something and passes the player's input on to that
 * object. The object has to be set with setcurrentExanimeObject and the state switched on with
 * setExaminingObjectState before input gets through; each relay asks examined() first and does
 * nothing when it returns null. Cancelling has further conditions of its own.
 */
#include "src/devices/examine/examineObjectSystemPlayerManagement.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/time.h"
#include "src/devices/examine/examineObjectSystem.h"

void examineObjectSystemPlayerManagement::setExaminingObjectState(bool state) {
    examiningObject = state;
    if (showDebugPrint)
        Debug::log("Setting examine object state " + std::string(state ? "True" : "False"));
    // Zero means nothing is being examined; the cancel relay compares the current time with this
    // stamp to ignore early presses.
    lastTimeExaminingObject = state ? engine::Time::time() : 0;
    // Comes last so that listeners already see the new flag and time stamp.
    checkEventsOnStateChange(state);
}

void examineObjectSystemPlayerManagement::checkEventsOnStateChange(bool state) {
    if (!useEventsOnStateChange) return;
    if (state)
        evenOnStateEnabled.invoke();
    else
        eventOnStateDisabled.invoke();
}

// Null when the flag is off, even if the reference is still set, and null when the flag is on but
// the reference is empty.
examineObjectSystem* examineObjectSystemPlayerManagement::examined() const {
    return examiningObject ? currentExanimeObject.get() : nullptr;
}

void examineObjectSystemPlayerManagement::examineObjectInputSetZoomValue(bool zoomIn) {
    if (examineObjectSystem* o = examined()) o->inputSetZoomValue(zoomIn);
}

void examineObjectSystemPlayerManagement::examineObjectInputResetRotation() {
    if (examineObjectSystem* o = examined()) o->inputResetRotation();
}

void examineObjectSystemPlayerManagement::examineObjectInputResetRotationAndPosition() {
    if (examineObjectSystem* o = examined()) o->inputResetRotationAndPosition();
}

void examineObjectSystemPlayerManagement::examineObjectInputCheckIfMessage() {
    if (examineObjectSystem* o = examined()) o->inputCheckIfMessage();
}

void examineObjectSystemPlayerManagement::examineObjectInputCancelExamine() {
    examineObjectSystem* o = examined();
    if (!o) return;
    // The press that began examining must not end it at once.
    if (lastTimeExaminingObject > 0 && engine::Time::time() < lastTimeExaminingObject + 0.4f)
        return;
    // With examining begun at 10.0, a press at 10.3 is dropped above and one at 10.5 arrives here.
    if (o->usingDevice && o->useSecundaryCancelExamineFunction) o->cancelExamine();
}

const engine::MessageTable* examineObjectSystemPlayerManagement::messageTable() const {
    using self = examineObjectSystemPlayerManagement;
    // Built on the first call and shared by all instances, starting from the base class's entries.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setExaminingObjectState", &self::setExaminingObjectState)
            .add("setcurrentExanimeObject", &self::setcurrentExanimeObject)
            .add("checkEventsOnStateChange", &self::checkEventsOnStateChange)
            .add("examineObjectInputSetZoomValue", &self::examineObjectInputSetZoomValue)
            .add("examineObjectInputResetRotation", &self::examineObjectInputResetRotation)
            .add("examineObjectInputResetRotationAndPosition",
                 &self::examineObjectInputResetRotationAndPosition)
            .add("examineObjectInputCancelExamine", &self::examineObjectInputCancelExamine)
            .add("examineObjectInputCheckIfMessage", &self::examineObjectInputCheckIfMessage);
    return &table;
}

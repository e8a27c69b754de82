/*
 * Marks the component as started before its listeners run, so they find `hasStarted` true.
 */
#include "src/mobile/scene/triggers/ActivateEventTrigger.h"

#include "engine/core/sceneObject.h"

void ActivateEventTrigger::start() {
    if (sceneObject().activeInHierarchy()) TriggerEvent();
}

void ActivateEventTrigger::TriggerEvent() {
    hasStarted = true;
    onActivated.invoke();
}

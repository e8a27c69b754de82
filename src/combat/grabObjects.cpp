#include "src/combat/grabObjects.h"

#include "engine/core/sceneObject.h"

bool grabObjects::isGrabbedObject() {
    return objectHeld.get() != nullptr;
}

void grabObjects::dropHeldObject() {
    objectHeld = nullptr;
    carryingPhysicalObject = false;
    keepGrabbedObjectState = false;
}

void grabObjects::checkIfDropObject(SceneObject* objectToCheck) {
    if (objectToCheck && objectToCheck == objectHeld.get()) dropHeldObject();
    if (useEventOnCheckIfDropObject) eventOnCheckIfDropObject.invoke(objectToCheck);
}

void grabObjects::checkIfDropObject() {
    if (!isGrabbedObject() || carryingPhysicalObject) dropHeldObject();
}

bool grabObjects::checkIfObjectCanBePlaced(SceneObject* objectToCheck) {
    const bool heldAside = objectToCheck && objectToCheck == objectHeld.get() &&
                           carryingPhysicalObject && keepGrabbedObjectState;
    return !heldAside;
}

void grabObjects::keepOrCarryGrabbebObject(bool keepGrabbedObject) {
    if (carryingPhysicalObject && isGrabbedObject()) keepGrabbedObjectState = keepGrabbedObject;
}

void grabObjects::grabPhysicalObjectExternally(SceneObject* objectToGrab) {
    if (!objectToGrab) return;
    objectHeld = objectToGrab;
    carryingPhysicalObject = true;
}

void grabObjects::enableOrDisableGeneralCursorFromExternalComponent(bool state) {
    generalCursorActive = state;
}

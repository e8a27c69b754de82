/*
 * Passes physics contacts on to listeners. Each callback first checks the main switch and the flag
 * for its kind of contact, then hands that kind's events and message name to a shared entry or
 * exit handler. The handler invokes the events if they are in use, then sends the message to the
 * receiver. Entries and stays can be limited to one object; exits cannot.
 */
#include "src/core/behaviours/detection/checkCollisionType.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"

void checkCollisionType::start() {
    // A receiver set beforehand is kept; otherwise messages go to this component's own object.
    if (!parent) parent = &sceneObject();
}

void checkCollisionType::sendToParent(const std::string& functionName, SceneObject* other) {
    // An empty name means that no message is wanted for this kind of contact.
    if (functionName.empty()) return;
    if (SceneObject* receiver = parent.get())
        receiver->sendMessage(functionName, Ref<SceneObject>(other));
}

void checkCollisionType::handleEntry(SceneObject* other, const Event<>& plain, bool useWithObject,
                                     const eventParameters::eventToCallWithGameObject& withObject,
                                     const std::string& functionName) {
    // With no object set every contact passes. Otherwise the match is by identity, so a contact
    // reported for a child of the wanted object is rejected.
    if (objectToCollide && objectToCollide.get() != other) return;
    if (useEvents) {
        plain.invoke();
        if (useWithObject) withObject.invoke(other);
    }
    sendToParent(functionName, other);
    // Set last, so listeners called during the first entry still read it as false; handleExit sets
    // it before calling its listeners.
    active = true;
}

void checkCollisionType::handleExit(SceneObject* other, const Event<>& plain, bool useWithObject,
                                    const eventParameters::eventToCallWithGameObject& withObject,
                                    const std::string& functionName) {
    active = true;
    if (useEvents) {
        plain.invoke();
        if (useWithObject) withObject.invoke(other);
    }
    sendToParent(functionName, other);
}

void checkCollisionType::collisionEntered(const engine::Collision& collision) {
    if (!checkCollisionsEnabled || !onCollisionEnter) return;
    handleEntry(collision.sceneObject(), onCollisionEnterEvent, useOnCollisionEnterEventWithObject,
                onCollisionEnterEventWithObject, onCollisionEnterFunctionName);
}

void checkCollisionType::collisionExited(const engine::Collision& collision) {
    if (!checkCollisionsEnabled || !onCollisionExit) return;
    handleExit(collision.sceneObject(), onCollisionExitEvent, useOnCollisionExitEventWithObject,
               onCollisionExitEventWithObject, onCollisionExitFunctionName);
}

void checkCollisionType::triggerEntered(Collider& other) {
    if (!checkCollisionsEnabled || !onTriggerEnter) return;
    handleEntry(&other.sceneObject(), onTriggerEnterEvent, useOnTriggerEnterEventWithObject,
                onTriggerEnterEventWithObject, onTriggerEnterFunctionName);
}

void checkCollisionType::triggerExited(Collider& other) {
    if (!checkCollisionsEnabled || !onTriggerExit) return;
    handleExit(&other.sceneObject(), onTriggerExitEvent, useOnTriggerExitEventWithObject,
               onTriggerExitEventWithObject, onTriggerExitFunctionName);
}

// Uses the entry handler, so a stay is filtered in the same way, and its events and message repeat
// with each report.
void checkCollisionType::triggerStayed(Collider& other) {
    if (!checkCollisionsEnabled || !onTriggerStay) return;
    handleEntry(&other.sceneObject(), onTriggerStayEvent, useOnTriggerStayEventWithObject,
                onTriggerStayEventWithObject, onTriggerStayFunctionName);
}

// Uses the trigger events and names without looking at onTriggerEnter or onTriggerExit, so a
// caller gets through even when those are off. The object filter still applies to entries.
void checkCollisionType::checkTriggerWithGameObject(SceneObject* objectToCheck, bool isEnter) {
    if (isEnter) {
        handleEntry(objectToCheck, onTriggerEnterEvent, useOnTriggerEnterEventWithObject,
                    onTriggerEnterEventWithObject, onTriggerEnterFunctionName);
    } else {
        handleExit(objectToCheck, onTriggerExitEvent, useOnTriggerExitEventWithObject,
                   onTriggerExitEventWithObject, onTriggerExitFunctionName);
    }
}

const engine::MessageTable* checkCollisionType::messageTable() const {
    // Only the switch can be reached by name through this table.
    static const engine::MessageTable table = engine::MessageTable().add(
        "setCheckCollisionsEnabledState", &checkCollisionType::setCheckCollisionsEnabledState);
    return &table;
}

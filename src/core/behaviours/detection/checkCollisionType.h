// Turns physics contacts of its object into callback lists and engine messages to a receiver.
// Projectile impacts report trigger entries and exits through `checkTriggerWithGameObject`.
#pragma once

#include <string>

#include "src/core/behaviours/detection/checkCollisionTypeContacts.h"
#include "src/core/events/eventParameters.h"
#include "src/prelude.h"

// Each of the five kinds of contact has the same set of fields: a flag that turns it on, a message
// name, a plain event, and an event carrying the other object with its own flag. A new kind needs
// all of them plus a callback that passes them to a handler.
class checkCollisionType : public checkCollisionTypeContacts {
  public:
    // Main switch for the physics callbacks, checked before the flag of each kind.
    bool checkCollisionsEnabled = true;
    // The five flags start off, so a fresh component ignores physics contacts until one is set.
    bool onCollisionEnter = false;
    bool onCollisionExit = false;
    bool onTriggerEnter = false;
    bool onTriggerExit = false;
    bool onTriggerStay = false;
    // Receives the messages; start fills it with the component's own object when it is unset.
    Ref<SceneObject> parent;
    // When set, limits entries and stays to this object.
    Ref<SceneObject> objectToCollide;
    bool active = false;
    // The receiver's function to call, given the other object as its argument; empty sends
    // nothing.
    std::string onCollisionEnterFunctionName;
    std::string onCollisionExitFunctionName;
    std::string onTriggerEnterFunctionName;
    std::string onTriggerExitFunctionName;
    std::string onTriggerStayFunctionName;
    // Gates both forms of event but not the messages, which are sent either way.
    bool useEvents = false;
    Event<> onCollisionEnterEvent;
    Event<> onCollisionExitEvent;
    Event<> onTriggerEnterEvent;
    Event<> onTriggerExitEvent;
    Event<> onTriggerStayEvent;
    // Takes effect only together with useEvents, and adds to the plain event instead of replacing
    // it.
    bool useOnCollisionEnterEventWithObject = false;
    eventParameters::eventToCallWithGameObject onCollisionEnterEventWithObject;
    bool useOnCollisionExitEventWithObject = false;
    eventParameters::eventToCallWithGameObject onCollisionExitEventWithObject;
    bool useOnTriggerEnterEventWithObject = false;
    eventParameters::eventToCallWithGameObject onTriggerEnterEventWithObject;
    bool useOnTriggerExitEventWithObject = false;
    eventParameters::eventToCallWithGameObject onTriggerExitEventWithObject;
    bool useOnTriggerStayEventWithObject = false;
    eventParameters::eventToCallWithGameObject onTriggerStayEventWithObject;

    void start() override;

    // Not gated by `checkCollisionsEnabled`.
    void checkTriggerWithGameObject(SceneObject* objectToCheck, bool isEnter);
    void setCheckCollisionsEnabledState(bool state) { checkCollisionsEnabled = state; }
    // Invokes the given event directly, whatever useEvents and the switches say.
    void callEvent(const Event<>& eventToCall) { eventToCall.invoke(); }
    void callEventWithObject(const eventParameters::eventToCallWithGameObject& eventToCall,
                             SceneObject* objectToSend) {
        eventToCall.invoke(objectToSend);
    }

    const engine::MessageTable* messageTable() const override;

  protected:
    void collisionEntered(const engine::Collision& collision) override;
    void collisionExited(const engine::Collision& collision) override;
    void triggerEntered(Collider& other) override;
    void triggerExited(Collider& other) override;
    void triggerStayed(Collider& other) override;

  private:
    // An entry or a stay: filtered by `objectToCollide`.
    void handleEntry(SceneObject* other, const Event<>& plain, bool useWithObject,
                     const eventParameters::eventToCallWithGameObject& withObject,
                     const std::string& functionName);
    // An exit: never filtered.
    void handleExit(SceneObject* other, const Event<>& plain, bool useWithObject,
                    const eventParameters::eventToCallWithGameObject& withObject,
                    const std::string& functionName);
    void sendToParent(const std::string& functionName, SceneObject* other);
};

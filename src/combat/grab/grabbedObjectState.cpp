/*
 * Records whether an object is held, firing the matching event list on request, and re-registers
 * the object with its linked zero-gravity room.
 */
#include "src/combat/grab/grabbedObjectState.h"

#include "src/character/gravity/zeroGravityRoomSystem.h"

void grabbedObjectState::setGrabbedState(bool state) {
    // Stored before the events fire, so a listener that asks `isGrabbed` gets the new value; it is
    // stored even with events off.
    grabbed = state;
    if (!useEventsOnGrabbedState) return;
    if (state)
        eventOnGrabObject.invoke();
    else
        eventOnDropObject.invoke();
}

void grabbedObjectState::setCurrentZeroGravityRoom(zeroGravityRoomSystem* room) {
    currentZeroGravityRoom = room;
}

zeroGravityRoomSystem* grabbedObjectState::getCurrentZeroGravityRoom() const {
    return currentZeroGravityRoom.get();
}

void grabbedObjectState::checkGravityRoomState() {
    if (!insideZeroGravityRoom) return;
    if (zeroGravityRoomSystem* room = currentZeroGravityRoom.get())
        room->setObjectInsideState(&sceneObject());
}

void grabbedObjectState::removeGrabbedObjectComponent() {
    if (removeComponentOnDropObject) engine::Object::destroy(*this);
}

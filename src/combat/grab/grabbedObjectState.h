// Put by the grabbing parts on an object while a character holds it, and by zero-gravity rooms
// on the objects inside them: who holds the object, whether it is carried in the hands, and which
// room it belongs to, so that the room takes it back when it is let go.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "src/prelude.h"

class zeroGravityRoomSystem;

class grabbedObjectState : public engine::Behaviour {
  public:
    // Off, `removeGrabbedObjectComponent` keeps the component.
    bool removeComponentOnDropObject = true;
    // The object belongs to a zero-gravity room.
    bool insideZeroGravityRoom = false;
    bool grabbed = false;
    // The object is carried in the hands (not floated in front of the camera).
    bool carryingObjectPhysically = false;
    // The holding character's scene object.
    Ref<SceneObject> currentHolder;
    bool useEventsOnGrabbedState = false;
    Event<> eventOnGrabObject;
    Event<> eventOnDropObject;
    Ref<zeroGravityRoomSystem> currentZeroGravityRoom;

    // Sets the flag and fires the grab or drop list.
    void setGrabbedState(bool state);
    bool isGrabbed() const { return grabbed; }
    bool isGrabbedState() const { return grabbed; }
    void setCurrentHolder(SceneObject* holder) { currentHolder = holder; }
    SceneObject* getCurrentHolder() const { return currentHolder.get(); }
    void setInsideZeroGravityRoomState(bool state) { insideZeroGravityRoom = state; }
    bool isInsideZeroGravityRoom() const { return insideZeroGravityRoom; }
    void setCurrentZeroGravityRoom(zeroGravityRoomSystem* room);
    zeroGravityRoomSystem* getCurrentZeroGravityRoom() const;
    void setCarryingObjectPhysicallyState(bool state) { carryingObjectPhysically = state; }
    bool isCarryingObjectPhysically() const { return carryingObjectPhysically; }
    // Inside a room: registers the object with it again, which gives it the room's gravity.
    void checkGravityRoomState();
    // Destroys this component unless told to stay.
    void removeGrabbedObjectComponent();
};

// Put by the grab system on an object while a character holds it, and removed on drop: other
// systems ask it who holds the object.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "src/prelude.h"

class zeroGravityRoomSystem;

class grabbedObjectState : public engine::Behaviour {
  public:
    // The gravity room the object is in, kept by the room.
    Ref<zeroGravityRoomSystem> currentZeroGravityRoom;
    bool insideZeroGravityRoom = false;
    // The holding character's scene object.
    Ref<SceneObject> currentHolder;
    bool grabbed = false;
    // The object is carried in the hands (not floated in front of the camera).
    bool carryingPhysically = false;

    void setCurrentHolder(SceneObject* holder) { currentHolder = holder; }
    SceneObject* getCurrentHolder() const { return currentHolder.get(); }
    void setGrabbedState(bool state) { grabbed = state; }
    bool isGrabbedState() const { return grabbed; }
};

// The character's grab component: grabbing, carrying, keeping and dropping objects. This
// declaration holds what the framework core reads and calls.
#pragma once

#include "engine/core/behaviour.h"
#include "src/core/events/eventParameters.h"
#include "src/prelude.h"

class grabbedObjectMeleeAttackSystem;

class grabObjects : public engine::Behaviour {
  public:
    // The held object is carried physically, and the grab uses hand IK.
    bool carryingPhysicalObject = false;
    bool IKSystemEnabledOnCurrentGrabbedObject = false;
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;
    bool useEventOnCheckIfDropObject = false;
    eventParameters::eventToCallWithGameObject eventOnCheckIfDropObject;

    // Run-time state: the held object, and whether a physically carried one is kept aside.
    Ref<SceneObject> objectHeld;
    bool keepGrabbedObjectState = false;
    // The general grab cursor is shown.
    bool generalCursorActive = true;

    // True while an object is held.
    virtual bool isGrabbedObject();
    // Drops the held object when it is `objectToCheck`, then raises the check event list.
    virtual void checkIfDropObject(SceneObject* objectToCheck);
    // Runs the drop step when nothing is held or a physical object is grabbed.
    virtual void checkIfDropObject();
    // False only for the held object while it is carried physically and kept aside.
    virtual bool checkIfObjectCanBePlaced(SceneObject* objectToCheck);
    virtual void keepOrCarryGrabbebObject(bool keepGrabbedObject);
    // Grabs the object as if the character had found it.
    virtual void grabPhysicalObjectExternally(SceneObject* objectToGrab);
    virtual void enableOrDisableGeneralCursorFromExternalComponent(bool state);

  protected:
    void dropHeldObject();
};

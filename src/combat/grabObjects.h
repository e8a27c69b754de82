// The character's grab component: finds grabbable objects by aim ray or by their grab trigger,
// grabs the closest, holds it and drops it. A held object stays a live rigid body: each physics
// step its velocity is driven toward the hold point, so it collides with walls while held and
// keeps its momentum when let go. Melee weapons are held fixed in the hand instead and handed to
// the melee attack runner.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/core/events/eventParameters.h"
#include "src/prelude.h"

class grabbedObjectMeleeAttackSystem;

class grabObjects : public engine::Behaviour {
  public:
    // ---- settings ----
    // Distance in front of the camera at which a floating object is held.
    float holdDistance = 3;
    // A settled held object farther than this from its hold point is dropped (it is stuck).
    float maxDistanceHeld = 4;
    // Reach of the aim ray that finds objects to grab.
    float maxDistanceGrab = 10;
    // Gain of the velocity that pulls a held object to its hold point, and its top speed.
    float holdSpeed = 10;
    float maxHoldVelocity = 20;
    bool grabObjectsEnabled = true;
    bool grabObjectsPhysicallyEnabled = true;
    bool dropCurrentObjectOnDeathEnabled = true;
    // Tags that make an object grabbable by the aim ray.
    std::vector<std::string> ableToGrabTags;
    // Layers hit by the aim ray.
    LayerMask layer = ~0;
    bool useInfiniteStrength = true;
    // Objects heavier than this cannot be grabbed (without infinite strength).
    float strengthAmount = 0;
    bool useRemoteEventOnObjectsFound = false;
    std::vector<std::string> remoteEventNameListOnGrabObject;
    std::vector<std::string> remoteEventNameListOnDropObject;
    // While a melee weapon is in hand, the grab input does nothing.
    bool ignoreDropMeleeWeaponIfCarried = true;
    Ref<Transform> mainCameraTransform;
    Ref<engine::Collider> mainCollider;
    // Where melee weapons sit while in hand (the right hand); the character's root when unset.
    Ref<Transform> weaponHoldTransform;
    bool showDebugPrint = false;

    // The held object is carried physically, and the grab uses hand IK.
    bool carryingPhysicalObject = false;
    bool IKSystemEnabledOnCurrentGrabbedObject = false;
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;
    bool useEventOnCheckIfDropObject = false;
    eventParameters::eventToCallWithGameObject eventOnCheckIfDropObject;
    Event<SceneObject*> eventOnGrabObject;
    Event<SceneObject*> eventOnDropObject;

    // ---- run-time state ----
    Ref<SceneObject> objectHeld;
    Ref<engine::Rigidbody> objectHeldRigidbody;
    bool keepGrabbedObjectState = false;
    bool generalCursorActive = true;
    // The hold has settled (the object reached its hold point once).
    bool grabbed = false;
    float timer = 0;
    bool grabObjectsInputPaused = false;
    Ref<SceneObject> currentObjectToGrabFound;
    std::vector<Ref<SceneObject>> physicalObjectToGrabFoundList;
    Ref<SceneObject> currentPhysicalObjectToGrabFound;
    // The message of the last refused grab ("too heavy"), for the HUD.
    std::string lastGrabRefusal;

    void start() override;
    void fixedUpdate() override;

    // ---- input ----
    // The grab action: drops what is held, or grabs the best candidate.
    void inputGrabObject();
    void inputDropObject();

    // ---- grabbing ----
    // Grabs the closest physical candidate, else what the aim ray finds. False when nothing
    // was grabbed (none in reach, too heavy, input paused).
    bool grabObject();
    // Grabs `objectToGrab` (resolved to its grab parent). False when refused.
    bool grabThisObject(SceneObject* objectToGrab);
    void dropObject();
    // What the aim ray would grab now, or none.
    SceneObject* findObjectToGrabByAim();
    // The physical candidate closest to the character, or none.
    SceneObject* getClosestPhysicalObjectToGrab();
    void addPhysicalObjectToGrabFound(SceneObject* object);
    void removePhysicalObjectToGrabFound(SceneObject* object);
    // The point a floating or carried object is pulled to.
    Vector3 getHoldPosition() const;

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

    const engine::MessageTable* messageTable() const override;

  protected:
    void dropHeldObject();

  private:
    void setHeldCollisionWithCharacter(bool ignore);
    bool heldGravity = true;
    bool heldKinematic = false;
    Ref<Transform> heldOriginalParent;
};

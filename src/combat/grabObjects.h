// The character's grab component: finds grabbable objects by aim ray or by their grab trigger,
// grabs the closest, holds it and drops it. A held object stays a live rigid body: each physics
// step its velocity is driven toward the hold point, so it collides with walls while held and
// keeps its momentum when let go. Melee weapons are held fixed in the hand instead and handed to
// the melee attack runner.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "engine/physics/physicsTypes.h"
#include "src/character/body/IKSystem.h"
#include "src/combat/grabPhysicalObjectSystem.h"
#include "src/core/events/eventParameters.h"
#include "src/prelude.h"

class grabbedObjectMeleeAttackSystem;
class playerController;

class grabObjects : public engine::Behaviour {
  public:
    // ---- settings ----
    // Distance in front of the camera at which a floating object is held (plus the object's
    // own local scale x); reset at each grab and grown by the object's extra grab distance.
    float holdDistance = 3;
    // A settled floating object farther than this from the camera is dropped (it is stuck).
    float maxDistanceHeld = 4;
    // Reach of the aim ray that finds objects to grab.
    float maxDistanceGrab = 10;
    // Gain of the velocity that pulls a held object to its hold point, and its top speed.
    float holdSpeed = 10;
    float maxHoldVelocity = 20;
    bool grabObjectsEnabled = true;
    bool grabObjectsPhysicallyEnabled = true;
    bool canUseZoomWhileGrabbed = false;  // the zoom inputs work (and take the mouse wheel)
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

    // ---- throwing (grabObjectsThrow.cpp) ----
    // The charge of a throw grows while the launch action is held; above the threshold a
    // release throws instead of dropping.
    float minTimeToIncreaseThrowForce = 300;
    float increaseThrowForceSpeed = 1500;
    float extraThorwForce = 10;
    float maxThrowForce = 3500;
    // Heavier objects fly less (force / mass); off, every mass gets the same change of speed.
    bool takeObjectMassIntoAccountOnThrowEnabled = false;
    float objectMassDividerOnThrow = 1;
    engine::ForceMode powerForceMode = engine::ForceMode::Force;
    // Aim each drop at what the camera looks at.
    bool useThrowObjectsLayer = true;
    LayerMask throwObjectsLayerToCheck = ~0;
    bool launchedObjectsCanMakeNoise = false;
    float minObjectSpeedToActivateNoise = 0;
    // A push given to a dropped (not thrown) object, per view.
    bool useForceWhenObjectDropped = false;
    bool useForceWhenObjectDroppedOnFirstPerson = false;
    bool useForceWhenObjectDroppedOnThirdPerson = false;
    float forceWhenObjectDroppedOnFirstPerson = 0;
    float forceWhenObjectDroppedOnThirdPerson = 0;

    // ---- carrying in the hands ----
    // One record per hand that can hold a carried object; shared with the IK hub.
    using handInfo = IKSystem::handInfo;
    std::vector<handInfo> handInfoList;
    // Carry points of the two views, children of the character. A third-person point at chest
    // height in front of the body is made on first use when none is set.
    Ref<Transform> placeToCarryPhysicalObjectsThirdPerson;
    Ref<Transform> placeToCarryPhysicalObjectsFirstPerson;
    // Metres per second of the first-person glide to the carry point.
    float translatePhysicalObjectSpeed = 5;
    // Where an object kept on the body hangs.
    Ref<Transform> positionToKeepObject;
    Ref<IKSystem> mainIKSystem;
    Ref<playerController> playerControllerManager;
    // The held object is carried physically, and the grab uses hand IK.
    bool carryingPhysicalObject = false;
    bool IKSystemEnabledOnCurrentGrabbedObject = false;
    Ref<SceneObject> currentPhysicalObjectGrabbed;
    // Colliders of carried objects that stopped colliding with the character.
    std::vector<Ref<engine::Collider>> grabeObjectColliderList;
    // A box under the character that stands in for the carried object, so that walking the
    // object into a wall stops the character instead of pushing the object through it.
    Ref<Transform> grabbedObjectClonnedColliderTransform;
    Ref<engine::BoxCollider> grabbedObjectClonnedCollider;
    bool grabbedObjectClonnedColliderTransformLocated = false;
    Ref<Transform> currentReferencePosition;
    Ref<Transform> transformParentToCarryObjectOutOfPlayerBody;
    bool carryObjectOutOfPlayerBody = false;
    // Velocity of the carried object over the last physics step, given back to it on drop.
    Vector3 carriedObjectVelocity;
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
    // The hold has settled: within the break-away distance for more than half a second.
    bool grabbed = false;
    float timer = 0;
    // `holdDistance` as configured, restored at every grab.
    float orignalHoldDistance = 3;
    float currentGrabExtraDistance = 0;
    // Break-away distance of the present hold, and the held object's distance to the camera.
    float currentMaxDistanceHeld = 4;
    float currentDistanceToGrabbedObject = 0;
    bool grabObjectsInputPaused = false;
    Ref<SceneObject> currentObjectToGrabFound;
    std::vector<Ref<SceneObject>> physicalObjectToGrabFoundList;
    Ref<SceneObject> currentPhysicalObjectToGrabFound;
    // The message of the last refused grab ("too heavy"), for the HUD.
    std::string lastGrabRefusal;
    // The throw's charge (0 at every grab), the object being launched and the last throw
    // direction (zero: none).
    float holdTimer = 0;
    Ref<SceneObject> currentObjectToThrow;
    Vector3 throwObjectDirection;
    bool carryingPhysicalObjectPreviously = false;
    bool holdingLaunchInputActive = false;
    float lastTimeGrabbedObjectInput = -1000;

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
    // Where a floating object is held from: the camera, or the character's eye height.
    Vector3 getHoldOrigin() const;

    // True while an object is held.
    virtual bool isGrabbedObject();
    // Drops the held object when it is `objectToCheck`, then raises the check event list.
    virtual void checkIfDropObject(SceneObject* objectToCheck);
    // Drops whatever is held, floating or carried; nothing when nothing is held.
    virtual void checkIfDropObject();
    // False only for the held object while it is carried physically and kept aside.
    virtual bool checkIfObjectCanBePlaced(SceneObject* objectToCheck);
    virtual void keepOrCarryGrabbebObject(bool keepGrabbedObject);
    // Grabs the object as if the character had found it.
    virtual void grabPhysicalObjectExternally(SceneObject* objectToGrab);
    virtual void enableOrDisableGeneralCursorFromExternalComponent(bool state);

    // ---- throwing (grabObjectsThrow.cpp) ----
    // The launch action held and released: a release after a charge above the threshold
    // throws, a short press only drops. Both wait 0.3 s after the grab input.
    void inputHoldToLaunchObject();
    void inputReleaseToLaunchObject();
    // Drops the held object and throws it with the charge, or gives it the drop push.
    void launchObject();
    // One frame of charging (each frame while the launch action is held).
    void addForceToLaunchObject();
    // Pushes every non-kinematic body with a collider under the object along the throw
    // direction: force / (mass x divider) with the mass setting, else mass x force.
    void addForceToThrownRigidbody(SceneObject* objectToThrow, float force);
    void checkIfEnableNoiseOnCollision(SceneObject* objectToCheck, float launchSpeed);
    // Toward what the camera looks at, skipping the thrower; the camera's forward otherwise.
    Vector3 getThrowDirection();
    float getLastHoldTimer() const { return holdTimer; }

    // ---- carrying in the hands ----
    // Called by the object's half of the grab: carries it at once when this object is
    // inactive, otherwise from a task that ends on the next frame.
    void grabPhysicalObject(grabPhysicalObjectSystem::grabPhysicalObjectInfo info);
    void grabPhysicalObjectDirectly(const grabPhysicalObjectSystem::grabPhysicalObjectInfo& info);
    // Ends the carry: the object is a free body again, with the carry's velocity.
    void dropPhysicalObject();
    // Re-places the carried object for the given view (the camera calls it on a view change).
    void checkPhysicalObjectGrabbedPosition(bool firstPersonActive);
    void setGrabbedObjectClonnedColliderEnabledState(bool state);
    void setGrabbedObjectClonnedColliderEnabledStateDirectly(bool state);
    void stopSetGrabbedObjectClonnedColliderEnabledStateCoroutine();
    void translatePhysicalObject(Vector3 worldPosition);
    void stopTranslatePhysicalObject();
    void checkStateAfterDroppingPhysicalObject();
    bool isCarryingPhysicalObject() const { return carryingPhysicalObject; }
    SceneObject* getCurrentPhysicalObjectGrabbed() const {
        return currentPhysicalObjectGrabbed.get();
    }
    bool isIKSystemEnabledOnCurrentGrabbedObject() const {
        return IKSystemEnabledOnCurrentGrabbedObject;
    }
    bool isFirstPersonActive() const;

    void update() override;
    const engine::MessageTable* messageTable() const override;

  protected:
    void dropHeldObject();

  private:
    // The throw direction computed at a drop, toward the camera's aim point.
    void computeDropThrowDirection();
    bool launchInputAllowed() const;
    void setHeldCollisionWithCharacter(bool ignore);
    bool carriedObjectSettling() const;
    void trackCarriedObjectVelocity();
    void locateClonnedCollider();
    Transform* carryPointFor(bool firstPerson);
    // The hand bone or melee mount point an object without IK hangs from, or none.
    Transform* handParentFor(const grabPhysicalObjectSystem& physical, bool useRightHand);
    engine::Task grabPhysicalObjectCoroutine(grabPhysicalObjectSystem::grabPhysicalObjectInfo info);
    engine::Task clonnedColliderCoroutine();
    engine::Task translatePhysicalObjectCoroutine(Vector3 worldPosition);
    engine::Task droppingCoroutineBody();
    engine::TaskHandle grabbingCoroutine;
    engine::TaskHandle droppingCoroutine;
    engine::TaskHandle translateGrabbedPhysicalObject;
    engine::TaskHandle grabbedObjectClonnedColliderCoroutine;
    // Puts the carried object on its parent at this local pose.
    void setCarriedLocalPose(Vector3 position, Quaternion rotation);
    Vector3 lastCarriedPosition;
    bool lastCarriedPositionValid = false;
    bool heldGravity = true;
    bool heldKinematic = false;
    Ref<Transform> heldOriginalParent;
};

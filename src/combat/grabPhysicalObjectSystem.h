// The carry description of an object held in the hands (boxes, tools, every melee weapon).
// A character that enters the object's grab trigger is offered the object; leaving withdraws it.
// The object describes how it is held (hand targets, elbow hints, references per view, the box
// its carrier's clone collider takes, movement limits while carried) and does its half of the
// grab and the drop; the carrier's half is in grabObjects.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "src/prelude.h"

class grabObjects;
class grabPhysicalObjectMeleeAttackSystem;

class grabPhysicalObjectSystem : public engine::Behaviour {
  public:
    // What the carrier is handed at each grab: the object and copies of the hold settings.
    struct grabPhysicalObjectInfo {
        Ref<SceneObject> objectToGrab;
        bool IKSystemEnabled = true;
        bool changeAnimationSpeed = false;
        float animationSpeed = 1;
        bool setNewMovementTreeID = false;
        int newMovementTreeID = 0;
        bool applyAnimatorVelocityWithoutMoving = false;
        bool disableJumpOnGrabbedObject = false;
        bool disableRunOnGrabbedObject = false;
        bool disableCrouchOnGrabbedObjet = false;
        Ref<Transform> rightHandPosition;
        Ref<Transform> lefHandPosition;
        bool useRightHand = true;
        bool useLeftHand = true;
        bool useRightElbow = false;
        bool useLeftElbow = false;
        Ref<Transform> rightElbowPosition;
        Ref<Transform> lefElbowPosition;
        bool useRightHandForObjectParent = true;
        bool useAnimationGrabbingHand = false;
        int rightGrabbingHandID = 0;
        int leftGrabbingHandID = 0;
    };

    bool grabObjectPhysically = true;
    std::string objectName;
    LayerMask layerForUsers = ~0;
    // Size and centre of the carrier's clone collider while this object is carried.
    Vector3 colliderScale;
    Vector3 colliderOffset;
    bool carryObjectOutOfPlayerBody = false;
    bool disableObjectColliderWhileGrabbed = false;
    bool changeAnimationSpeed = false;
    float animationSpeed = 1;
    bool setNewMovementTreeID = false;
    int newMovementTreeID = 0;
    bool applyAnimatorVelocityWithoutMoving = false;
    bool disableJumpOnGrabbedObject = false;
    bool disableRunOnGrabbedObject = false;
    bool disableCrouchOnGrabbedObjet = false;
    bool checkViewToGrabObject = false;
    bool canBeGrabbedOnFirstPerson = true;
    bool canBeGrabbedOnThirdPerson = true;
    // Local pose of the object on its carry point (one for every view, or one per view).
    Ref<Transform> referencePosition;
    bool useReferencePositionForEveryView = false;
    Ref<Transform> referencePositionThirdPerson;
    Ref<Transform> referencePositionFirstPerson;
    Ref<Transform> referencePositionToKeepObject;
    // The hands hold the object through IK at the carry point; off, it hangs from a hand.
    bool IKSystemEnabled = true;
    bool useRightHand = true;
    bool useLeftHand = true;
    Ref<Transform> rightHandPosition;
    Ref<Transform> lefHandPosition;
    bool useRightElbow = false;
    bool useLeftElbow = false;
    Ref<Transform> rightElbowPosition;
    Ref<Transform> lefElbowPosition;
    bool useAnimationGrabbingHand = false;
    int rightGrabbingHandID = 0;
    int leftGrabbingHandID = 0;
    bool useRightHandForObjectParent = true;
    // Where the object is kept on the character while not in hand: a bone, or a mount point of
    // this name.
    bool useBoneToKeepObject = false;
    int boneToKeepObject = 0;
    bool useMountPointToKeepObject = false;
    std::string mountPointTokeepObjectName;
    // A melee weapon is held fixed in the hand instead of floated by velocity.
    bool isMeleeWeapon = false;
    Ref<grabPhysicalObjectMeleeAttackSystem> mainGrabPhysicalObjectMeleeAttackSystem;
    // The trigger that offers the object; a trigger collider of this object when unset.
    Ref<engine::Collider> grabTrigger;
    Ref<engine::Collider> mainCollider;
    Ref<engine::Rigidbody> mainRigidbody;

    // Run-time state.
    bool objectGrabbed = false;
    bool keepGrabbedObjectState = false;
    Ref<SceneObject> currentPlayer;
    Ref<grabObjects> grabObjectsManager;
    Ref<Transform> currentObjectParent;
    // A parent the melee and throw systems remember for the object.
    Ref<Transform> lastParentAssigned;
    Vector3 lastPositionBeforeGrabbed, lastPositionBeforeDropped;
    Quaternion lastRotationBeforeGrabbed, lastRotationBeforeDropped;
    // Scale before a custom scale; (-1, -1, -1) while none is stored.
    Vector3 originalScale{-1, -1, -1};

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    // The object's half of the grab: hands `player`'s grab component the hold record.
    void grabObject(SceneObject* player);
    // The object's half of the drop: ends the carrier's carry and undoes the grab's changes.
    void dropObject();
    grabPhysicalObjectInfo makeGrabPhysicalObjectInfo() const;

    void setCurrentPlayer(SceneObject* player) { currentPlayer = player; }
    void setObjectGrabbedState(bool state) { objectGrabbed = state; }
    bool isObjectGrabbed() const { return objectGrabbed; }
    void setKeepOrCarryGrabbebObjectState(bool state) {
        if (objectGrabbed) keepGrabbedObjectState = state;
    }
    engine::Rigidbody* getMainRigidbody() const;
    void setGrabObjectTriggerState(bool state);
    void setMainColliderEnabledState(bool state);
    void assignObjectParent(Transform* parent) { currentObjectParent = parent; }
    Transform* getCurrentObjectParent() const { return currentObjectParent.get(); }
    void setLastParentAssigned(Transform* parent) { lastParentAssigned = parent; }
    Transform* getLastParentAssigned() const { return lastParentAssigned.get(); }
    void setCustomScale(Vector3 newValue);
    void setOriginalScale();
    const std::string& getObjectName();
    grabPhysicalObjectMeleeAttackSystem* getMainGrabPhysicalObjectMeleeAttackSystem() const {
        return mainGrabPhysicalObjectMeleeAttackSystem.get();
    }
};

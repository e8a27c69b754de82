// The carry description of an object held in the hands (boxes, tools, every melee weapon).
// A character that enters the object's grab trigger is offered the object; leaving withdraws it.
// The object describes how it is held (hand targets, elbow hints, references per view, the box
// its carrier's clone collider takes, movement limits while carried) and does its half of the
// grab and the drop; the carrier's half is in grabObjects.
#pragma once

#include <string>
#include <vector>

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
    // While carried, every body under the object takes this mass and the "Ignore Raycast" layer.
    bool setRigidbodyMassValue = false;
    float rigidbodyMassValue = 1;
    // Tags given by `setActiveOrInactiveObjectState`; empty means "box" and "Untagged".
    std::string tagForObjectWhenActive;
    std::string tagForObjectWhenInactive;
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
    Ref<Transform> referencePositionFBA;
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
    // Characters with a generic (non-humanoid) model may grab it, on this mount point.
    bool canBeGrabbedOnGenericMode = false;
    std::string mountPointNameToCarryOnGenericMode = "Mouth";
    bool setCustomObjectScaleOnGenericMode = false;
    Vector3 customObjectScaleOnGenericMode;
    bool setExtraListKinematic = false;
    std::vector<Ref<engine::Rigidbody>> extraListKinematic;
    bool useMeleeAttackSystem = false;
    bool enableTransparencyOnFBA = false;
    bool useThrowAnimationOnCharacterEnabled = false;
    std::string throwAnimationOneHand = "Throw Physical Object One Hand";
    std::string throwAnimationTwoHands = "Throw Physical Object Two Hands";
    bool useDelayToThrowObjectDuringAnimation = false;
    float delayToThrowObjectDuringAnimation = 0;
    // The object is the body of a ragdolled character.
    bool objectIsCharacter = false;
    Ref<SceneObject> character;
    Ref<Transform> characterBody;
    bool useEventsOnGrabDrop = false;
    Event<> eventOnGrab;
    Event<> eventOnDrop;
    bool useRemoteEventOnObjectsFound = false;
    std::vector<std::string> remoteEventNameListOnStart;
    std::vector<std::string> remoteEventNameListOnEnd;
    // The object actually carried; this object when unset.
    Ref<SceneObject> objectToGrabParent;
    // A melee weapon is held fixed in the hand instead of floated by velocity.
    bool isMeleeWeapon = false;
    Ref<grabPhysicalObjectMeleeAttackSystem> mainGrabPhysicalObjectMeleeAttackSystem;
    // The trigger that offers the object; a trigger collider of this object when unset.
    Ref<engine::Collider> grabObjectTrigger;
    Ref<engine::Collider> mainCollider;
    Ref<engine::Rigidbody> mainRigidbody;

    // Run-time state.
    bool objectGrabed = false;
    bool keepGrabbedObjectState = false;
    Ref<SceneObject> currentPlayer;
    Ref<grabObjects> grabObjectsManager;
    // The grab components of the characters inside the grab trigger.
    std::vector<Ref<grabObjects>> grabObjectsList;
    Ref<SceneObject> currentUser;
    std::vector<Ref<engine::Rigidbody>> rigidbodyList;
    std::vector<float> rigidbodyMassList;
    std::vector<int> layerMaskList;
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
    // Offers the object to a character entering the trigger, withdraws it on exit.
    void checkTriggerInfo(engine::Collider* col, bool isEnter);
    // Every character inside loses the object as a candidate; one carrying it drops it.
    void removeAllGrabObjectsFound();
    // No longer carried physically (placed into a slot): the user loses it as a candidate.
    void disableGrabPhysicalObject();
    void disableGrabPhysicalObjectComponent();
    void setActiveOrInactiveObjectState(bool state);
    void setGrabObjectPhysicallyEnabledState(bool state) { grabObjectPhysically = state; }
    void checkEventsOnGrabDrop(bool state);
    void checkRemoteEvents(bool state);
    void checkRemoteEventOnStart() { checkRemoteEvents(true); }
    void checkRemoteEventOnEnd() { checkRemoteEvents(false); }
    void assignObjectToGrabParentIfNull();
    void setRigidbodyList();
    void grabPhysicalObjectExternally(SceneObject* currentPlayer);
    void activateReturnProjectilesOnContact();
    Vector3 getLastPositionBeforeGrabbed() const { return lastPositionBeforeGrabbed; }
    Quaternion getLastRotationBeforeGrabbed() const { return lastRotationBeforeGrabbed; }
    Vector3 getLastPositionBeforeDropped() const { return lastPositionBeforeDropped; }
    Quaternion getLastRotationBeforeDropped() const { return lastRotationBeforeDropped; }
    bool isGrabObjectPhysicallyEnabled() const { return grabObjectPhysically; }
    bool isCanBeGrabbedOnFirstPersonEnabled() const { return canBeGrabbedOnFirstPerson; }
    bool isCanBeGrabbedOnThirdPersonEnabled() const { return canBeGrabbedOnThirdPerson; }
    bool isCanBeGrabbedOnGenericModeEnabled() const { return canBeGrabbedOnGenericMode; }
    bool isUseReferencePositionForEveryViewActive() const {
        return useReferencePositionForEveryView;
    }
    bool isUseRightHandActive() const { return useRightHand; }
    bool isUseLeftHandActive() const { return useLeftHand; }
    bool hasObjectMeleeAttackSystem() const { return useMeleeAttackSystem || isMeleeWeapon; }
    Transform* getReferencePosition() const { return referencePosition.get(); }
    Transform* getReferencePositionThirdPerson() const {
        return referencePositionThirdPerson.get();
    }
    Transform* getReferencePositionFirstPerson() const {
        return referencePositionFirstPerson.get();
    }
    Transform* getReferencePositionFBA() const { return referencePositionFBA.get(); }
    // Called after the carrier parents the object; nothing to do here.
    void checkParentAssignedState() {}
    void checkNewParentAssignedState(Transform*) {}
    void setCharacterBody(Transform* body) { characterBody = body; }
    void setCharacter(SceneObject* newCharacter) { character = newCharacter; }
    void setObjectToGrabParent(SceneObject* parent) { objectToGrabParent = parent; }

    // The object's half of the grab: hands `player`'s grab component the hold record.
    void grabObject(SceneObject* player);
    // The object's half of the drop: ends the carrier's carry and undoes the grab's changes.
    void dropObject();
    grabPhysicalObjectInfo makeGrabPhysicalObjectInfo() const;

    // Treats the character's collider as entering the grab trigger (a null player only
    // forgets the last one).
    void setCurrentPlayer(SceneObject* player);
    void setObjectGrabbedState(bool state) { objectGrabed = state; }
    bool isObjectGrabbed() const { return objectGrabed; }
    void setKeepOrCarryGrabbebObjectState(bool state);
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

// A character power that lifts several loose objects at once (everything close, or the one under
// the camera's centre), keeps them floating on carry points around the character, and drops them
// or hurls them all toward where the camera looks. Holding the launch action charges the force;
// objects launched above the minimum force damage what they hit.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/raycastHit.h"
#include "src/prelude.h"

namespace engine {
class Animation;
class Slider;
}  // namespace engine
class grabObjects;
class otherPowers;

class grabObjectsPowerSystem : public engine::Behaviour {
  public:
    // One lifted object, with the carry points it follows and what the lift changed.
    struct grabbedObject {
        Ref<SceneObject> objectToMove;
        Ref<Transform> objectToFollowFirstPerson;
        Ref<Transform> objectToFollowThirdPerson;
        std::string objectTag;
        int objectLayer = 0;
        Ref<engine::Rigidbody> mainRigidbody;
        Ref<engine::Collider> objectCollider;
    };

    bool grabObjectsEnabled = false;
    float grabRadius = 10;
    std::vector<std::string> ableToGrabTags;
    LayerMask layerToDamage;
    LayerMask layerToDetectObjects;
    float carryObjectsSpeed = 5;
    float minForceToLaunchObjects = 300;
    float maxForceToLaunchObjects = 3500;
    float addForceToLaunchObjectsSpeed = 1200;
    float waitTimeToDropObjects = 1;
    bool useCarryObjectsPositionOffset = false;
    Vector3 carryObjectsPositionOffset;
    bool grabSingleObjectOnCameraView = false;
    bool useRemoteEventOnObjectsFound = false;
    std::vector<std::string> remoteEventNameListOnGrabObject;
    std::vector<std::string> remoteEventNameListOnDropObject;
    // Settings handed to each launched object.
    bool setCheckOnTriggerEnterEnabledState = false;
    bool checkOnTriggerEnterEnabled = false;
    LayerMask layermaskToCheckOnTriggerEnter;
    bool setUseCustomDamageAmountState = false;
    bool useCustomDamageAmount = false;
    float customDamageAmount = 0;
    bool showGizmo = false;

    // ---- state ----
    bool carryingObjects = false;
    bool firstPersonActive = false;
    bool firstPersonPreviouslyActive = false;
    std::vector<grabbedObject> grabbedObjectList;

    bool useEventsOnThrowObjects = false;
    Event<> eventOnThrowObjects;
    Event<> eventOnDropObjects;
    Event<> eventOnGrabObject;
    Ref<grabObjects> grabObjectsManager;
    Ref<Transform> mainCameraTransform;
    Ref<otherPowers> mainOtherPowers;
    // Centre of the close-object search, raised one unit along the character's up axis.
    Ref<Transform> carryObjectsTransform;
    std::vector<Ref<Transform>> carryObjectsTransformFirstPersonList;
    std::vector<Ref<Transform>> carryObjectsTransformThirdPersonList;
    bool useCarryObjectsAnimation = true;
    Ref<engine::Animation> carryObjectsTransformAnimation;
    std::string carryObjectsAnimationName = "grabObjects";
    Ref<engine::Slider> slider;
    Ref<engine::Collider> mainPlayerCollider;
    Ref<Transform> closestCarryObjecsTransformFirstPerson;
    Ref<Transform> closestCarryObjecsTransformThirdPerson;
    float currentForceToLaunchObjects = 0;
    bool playerCurrentlyBusy = false;
    bool canMove = true;
    engine::RaycastHit hit;
    Vector3 currentObjectPosition;
    Vector3 nextObjectPosition;
    float currentObjectDistance = 0;
    grabbedObject currentGrabbedObject;
    float lastTimeObjectsGrabbed = 0;

    void fixedUpdate() override;
    const engine::MessageTable* messageTable() const override;

    void inputGrabObjects();
    void inputHoldToLaunchObjects();
    void inputReleaseToLaunchObjects();
    void grabCloseObjects();
    void grabSingleObject();
    void checkObjectToGrab(engine::Collider* currentCollider, int ignoreRaycastLayerIndex);
    void dropObjects();
    // Drops one object; a zero aim point launches it along the camera's forward axis.
    void dropObject(grabbedObject& objectInfo, Vector3 launchDirection);
    void addForceToLaunchObjects();
    void checkIfDropObject(SceneObject* objectToCheck);
    void setGrabObjectsEnabledState(bool state) { grabObjectsEnabled = state; }

  private:
    bool inputAllowed() const { return !playerCurrentlyBusy && canMove; }
    void afterGrab();
    // The camera's ray past the character's own collider: the hit, or false.
    bool cameraRay(engine::RaycastHit& result) const;
    Transform* closestCarryPoint(const std::vector<Ref<Transform>>& points,
                                 const Vector3& position) const;
    Transform& camera() const;
};

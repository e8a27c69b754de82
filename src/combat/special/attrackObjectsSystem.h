// Gathers every tagged physical object within a radius of an attraction point, keeps them
// floating there, and on release throws them all at the point under the crosshair with a force
// that grows while the action is held, or lets them drop. The many-object cousin of the gravity
// gun; the gathered objects are moved each physics step.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/physics/physicsTypes.h"
#include "src/prelude.h"

namespace engine {
class Slider;
class Task;
}  // namespace engine
class playerWeaponSystem;

class attrackObjectsSystem : public engine::Behaviour {
  public:
    // One gathered object, with the tag and layer it had before.
    struct grabbedObject {
        Ref<SceneObject> objectToMove;
        std::string objectTag;
        int objectLayer = 0;
        Ref<Rigidbody> mainRigidbody;
    };

    // ---- settings ----
    bool attractionEnabled = false;
    bool attractionApplyForce = true;
    float attractionRadius = 20;
    LayerMask layerToSearch;
    float attractionVelocity = 10;
    float attractionForce = 1000;
    engine::ForceMode forceMode = engine::ForceMode::Force;
    float maxThrowForce = 3500;
    float increaseThrowForceSpeed = 1500;
    std::vector<std::string> tagToLocate;
    LayerMask layerToDamage;
    bool useRemoteEventOnObjectsFound = false;
    std::vector<std::string> remoteEventNameListOnGrabObject;
    std::vector<std::string> remoteEventNameListOnDropObject;
    Event<> eventsOnActivateAttraction;
    Event<> eventOnDeactivateAttraction;
    Ref<engine::Slider> powerSlider;
    Ref<Transform> attractionPosition;
    Ref<Transform> mainCameraTransform;
    Ref<Collider> playerCollider;
    Ref<SceneObject> playerGameObject;
    Ref<playerWeaponSystem> mainPlayerWeaponSystem;

    // ---- run-time state ----
    bool attractionActive = false;
    bool carryingObjects = false;
    float currentForceToLaunchObjects = 0;
    float lastTimeActivateAttraction = 0;
    std::vector<grabbedObject> grabbedObjectList;

    void awake() override;
    void fixedUpdate() override;

    void inputGrabObjects() { checkGrabObject(); }
    void checkGrabObject();
    void inputHoldToLaunchObject();
    void addForceToLaunchObjects();
    void inputReleaseToLaunchObject();
    void dropObjects();
    void dropObject(grabbedObject& record, Vector3 launchPosition);
    void checkIfDropObject(SceneObject* objectToCheck);
    void grabCloseObjects();
    void setAttractionEnabledState(bool state) { attractionEnabled = state; }
    void initializeComponents();

    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task checkGrabObjectCoroutine();
    bool heldLongEnough() const;
    void setSlider(float value);
    Vector3 currentAttractionPosition;
    engine::TaskHandle grabTask;
    bool componentsInitialized = false;
};

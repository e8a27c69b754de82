// A fire weapon turned into a tool that picks up physical objects, characters and vehicles at a
// distance: the camera's ray finds a grabbable object, the gun pulls it in front of the camera and
// holds it there by setting its velocity every frame, and on release throws it with a charged
// force, lets it fall, or gives it a new gravity direction. The carrying weapon's callback lists
// (press, hold and release of the fire action) reach the input handlers.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/physics/physicsTypes.h"
#include "src/prelude.h"

namespace engine {
class Task;
class Slider;
class PhysicMaterial;
class Shader;
}  // namespace engine
class playerWeaponSystem;
class playerController;
class playerCamera;
class simpleAnimationSystem;
class grabObjectProperties;
class artificialObjectGravity;

// Every way of letting go shown in gravityGunThrow.cpp passes through dropObject, which restores
// the held object and nulls the references to it. Callers that still need the object or its body
// afterwards copy them first and push only once the drop is done.
class gravityGun : public engine::Behaviour {
  public:
    // Only powers mode gets the charged throw in launchObject. In realistic mode a release there
    // can give at most the plain drop push.
    enum class grabMode { powers = 0, realistic = 1 };

    // ---- settings ----
    float holdDistance = 3;
    float maxDistanceHeld = 4;
    float maxDistanceGrab = 10;
    float holdSpeed = 10;
    float rotationSpeed = 0;
    grabMode currentGrabMode = grabMode::powers;
    std::string grabbedObjectTag;
    std::string grabbedObjectLayer;
    LayerMask layer;
    LayerMask gravityObjectsLayer;
    // A layer name, looked up when new gravity is given. If no layer has this name, the object
    // keeps the layer that the drop gave back to it.
    std::string layerForCustomGravityObject;
    bool changeGravityObjectsEnabled = true;
    std::vector<std::string> ableToGrabTags;
    float rotorRotationSpeed = 20;
    float rotorRotationSpeedOnThrowCharge = 40;
    // Compared with holdTimer in launchObject, so it is an amount of charge. The test is strict:
    // with 300, a charge of exactly 300 is still a plain release.
    float minTimeToIncreaseThrowForce = 300;
    float increaseThrowForceSpeed = 1500;
    // Added to the charge of an object without a character joint, so a charge of 1000 throws with
    // 1010. A limb gets the bare 1000.
    float extraThorwForce = 10;
    float maxThrowForce = 3500;
    engine::ForceMode powerForceMode = engine::ForceMode::Force;
    // When on, dropObject works out throwObjectDirection with rays. When off, throws follow the
    // camera's forward direction.
    bool useThrowObjectsLayer = true;
    LayerMask throwObjectsLayerToCheck;
    // Multiplied by the body's mass in the realistic throw. At 0 the push is zero and the object
    // just falls.
    float throwPower = 0;
    engine::ForceMode realisticForceMode = engine::ForceMode::Force;
    bool grabInFixedPosition = false;
    bool rotateToCameraInFixedPosition = false;
    bool rotateToCameraInFreePosition = false;
    bool useRemoteEventOnObjectsFound = false;
    std::vector<std::string> remoteEventNameListOnGrabObject;
    std::vector<std::string> remoteEventNameListOnDropObject;
    // Master switch for the four drop settings below. It matters only when launchObject did not
    // make a charged throw.
    bool useForceWhenObjectDropped = false;
    bool useForceWhenObjectDroppedOnFirstPerson = false;
    bool useForceWhenObjectDroppedOnThirdPerson = false;
    float forceWhenObjectDroppedOnFirstPerson = 0;
    float forceWhenObjectDroppedOnThirdPerson = 0;
    bool enableTransparency = true;
    float alphaTransparency = 0.5f;
    Ref<engine::Shader> pickableShader;
    bool launchedObjectsCanMakeNoise = false;
    // Compared with the size of the push (direction times mass times force), not with a velocity:
    // a body of mass 2 pushed with force 500 counts as 1000.
    float minObjectSpeedToActivateNoise = 0;
    bool showDebugPrint = false;
    bool canUseWeapon = true;
    bool useEventOnObjectFound = false;
    Event<> eventOnObjectFound;
    Event<> eventOnObjectLost;
    bool useEventOnObjectGrabbedDropped = false;
    Event<> eventOnObjectGrabbed;
    Event<> eventOnObjectDropped;
    bool useEventOnLaunchObjects = false;
    Event<> eventOnLaunchObjects;
    bool useEventOnChangeGravityGunActiveState = false;
    Event<> eventOnGravityGunActive;
    Event<> eventOnGravityGunDeactivate;
    Event<> secondaryFunctionEventPressDown;
    Event<> secondaryFunctionEventPress;
    Event<> secondaryFunctionEventPressUp;
    Ref<playerWeaponSystem> mainPlayerWeaponSystem;
    Ref<simpleAnimationSystem> animationSystem;
    Ref<engine::Slider> powerSlider;
    bool useRotor = true;
    Ref<Transform> rotor;
    Ref<engine::PhysicMaterial> highFrictionMaterial;

    // Resolved from the carrying weapon's character (or set in scene data).
    Ref<playerController> mainPlayerController;
    Ref<playerCamera> mainPlayerCamera;
    Ref<Transform> mainCameraTransform;

    // ---- run-time state ----
    bool weaponActive = false;
    bool objectFocus = false;
    Ref<SceneObject> currentObjectToGrabFound;
    // Null means nothing is held. isGrabbedObject tests this reference while isCarryingObject
    // tests the grabbed flag; dropObject clears both.
    Ref<SceneObject> objectHeld;
    Ref<Rigidbody> objectHeldRigidbody;
    // When set, dropObject looks for the grab properties and remote events on this object instead
    // of on the held part.
    Ref<SceneObject> currentCharacterGrabbed;
    bool objectIsVehicle = false;
    bool grabbedObjectIsRagdoll = false;
    bool grabbed = false;
    float timer = 0;
    // The charge. Its value is used directly as the throw force, and launchObject sets it back to
    // 0 at the end.
    float holdTimer = 0;
    bool chargingThrowObject = false;
    float currentMaxDistanceHeld = 0;
    float currentDistanceToGrabbedObject = 0;
    float orignalHoldDistance = 0;
    float currentGrabExtraDistance = 0;
    std::string originalTag;
    int originalLayer = 0;
    engine::RigidbodyConstraints originalConstraints = engine::RigidbodyConstraints::None;
    // originalTag, originalLayer and bodyColliderLayers are written back only while this is true,
    // so a drop without a stored state changes neither tag nor layers.
    bool tagAndLayerStored = false;
    bool constraintsStored = false;
    std::vector<int> bodyColliderLayers;
    Ref<SceneObject> fixedGrabedTransform;
    // Zero means no direction was worked out; the throw then falls back to the camera's forward
    // direction.
    Vector3 throwObjectDirection;
    Ref<SceneObject> currentObjectToThrow;
    // Copied by dropObject from the object's grabbed state, because that component may be
    // destroyed there before launchObject needs the answer.
    bool currentObjectWasInsideGravityRoom = false;
    Ref<artificialObjectGravity> currentArtificialObjectGravity;

    void start() override;
    void update() override;

    // ---- input and operations (gravityGun.cpp) ----
    void inputGrabObject();
    void grabObject();
    void grabCurrenObject(SceneObject* objectToGrab);
    void inputHoldToLaunchObject();
    void addForceToLaunchObject();
    void inputReleaseToLaunchObject();
    void inputResetFixedGrabedTransformPosition();
    void resetFixedGrabedTransformPosition();
    void stopResetFixedGrabedTransformPositionCoroutine();
    void activateSecondaryFunctionPressDown();
    void activateSecondaryFunctionPress();
    void activateSecondaryFunctionPressUp();
    void setWeaponActiveState(bool state);
    void setCanUseWeaponState(bool state);
    void checkIfDropObject(SceneObject* objectToCheck);
    SceneObject* getGrabbedObject() const { return objectHeld.get(); }
    bool isGrabbedObject() const { return objectHeld != nullptr; }
    bool isCarryingObject() const { return grabbed; }
    bool isCurrentObjectToGrabFound(SceneObject* objectToCheck) const {
        // The null test comes first because, with nothing found, a null argument would otherwise
        // compare equal to the empty reference.
        return objectToCheck && currentObjectToGrabFound.get() == objectToCheck;
    }
    void rotateRotor(float speed);
    bool checkTypeObject(SceneObject* objectToCheck) const;
    void initializeComponents();

    // ---- letting go and throwing (gravityGunThrow.cpp) ----
    void launchObject();
    void dropObject();
    void throwRealisticGrabbedObject();
    void setNewGravityToGrabbedObject();
    void addForceToThrownRigidbody(SceneObject* objectToThrow, float force);

    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task resetFixedGrabedTransformPositionCoroutine();
    void setPowerSlider(float value);
    void aimLost();
    void checkNoise(SceneObject* object, float value);
    engine::TaskHandle resetCoroutine;
    bool componentsInitialized = false;
};

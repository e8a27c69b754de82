// A power that pushes (and optionally damages) everything inside a sphere in front of the
// character: loose objects and characters through the body that carries their forces, vehicles
// once per use with a reduced force, characters also through an engine message.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/physicsTypes.h"
#include "src/prelude.h"

// Declares the push power with its settings, links and run-time state. Settings choose which
// objects qualify, where the push points and what else happens to them, and several can be changed
// through named messages. The power runs on request, or on each update when
// searchForObjectsOnUpdate is set, and both routes go through activatePower. Its last results stay
// in public members, which the next object handled overwrites.
class otherPowers;
class playerWeaponSystem;

class pushObjectsPower : public engine::Behaviour {
  public:
    bool powerEnabled = true;
    // Takes precedence over the character's forward direction; with both off, the camera's forward
    // is used.
    bool pushObjectsFromCenterPosition = false;
    bool pushObjectsFromPlayerForwardDirection = false;
    LayerMask layer;
    std::vector<std::string> ignoreTagList;
    bool useMessageToPushCharactersFound = true;
    std::string messageNameToSend = "pushCharacter";
    bool applyDamageOnFoundObjects = false;
    float damageToApply = 0;
    bool ignoreShield = false;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;
    float forceToApply = 4000;
    engine::ForceMode forceMode = engine::ForceMode::Force;
    bool canApplyForceToVehicles = true;
    // Multiplies forceToApply for vehicles, so 4000 becomes 800 before the body's mass is applied.
    float applyForceToVehiclesMultiplier = 0.2f;
    bool applyForceToFoundObjectsOnlyOnce = false;
    bool checkRagdollsDetected = false;
    float ragdollMultiplierForce = 1;
    bool useCustomPushCenterDistance = false;
    // Radius of the search sphere; start() replaces it with a measured distance unless the custom
    // option is set.
    float pushCenterDistance = 0;
    bool searchForObjectsOnUpdate = false;
    bool checkIfObjectInFrontOfPlayer = false;
    bool useRemoteEventOnObjectsFound = false;
    std::vector<std::string> remoteEventNameList;
    bool callRemoteEventsBeforeApplyingForce = false;
    bool useOfPowerPaused = false;
    // The starting point for finding the player, the powers manager and the camera.
    Ref<playerWeaponSystem> mainPlayerWeaponSystem;
    Ref<SceneObject> playerGameObject;
    Ref<engine::Transform> centerPosition;
    Ref<otherPowers> powersManager;
    Ref<engine::Transform> pushObjectsCenter;
    Ref<engine::Transform> mainCameraTransform;

    // Run-time state.
    std::vector<Ref<Rigidbody>> vehiclesRigidbodyFoundList;
    // Filled only while applyForceToFoundObjectsOnlyOnce is set, and kept between activations.
    std::vector<Ref<SceneObject>> gameObjectsFoundList;
    Ref<Rigidbody> objectToDamageMainRigidbody;
    Ref<SceneObject> objectToPush;
    // Raw pointers from the latest query, which do not keep their colliders alive; do not rely on
    // them once objects have been pushed.
    std::vector<Collider*> colliders;
    Vector3 currentForceToApply;
    // The value handed to the body: currentForceToApply times its mass.
    Vector3 finalExplosionForce;
    bool isVehicle = false;
    bool componentsInitialized = false;

    void start() override;
    void update() override;

    void activatePower();
    void checkObjectToApplyForce(SceneObject* currentObject);
    void checkRemoteEvent(SceneObject* objectToCheck);
    void initializeComponents();
    void setPowerEnabledState(bool state);
    void cleanGameObjectFoundList() { gameObjectsFoundList.clear(); }
    void setUseRemoteEventOnObjectsFoundState(bool state) { useRemoteEventOnObjectsFound = state; }
    void setUseMessageToPushCharactersFoundState(bool state) {
        useMessageToPushCharactersFound = state;
    }
    void setUseOfPowerPausedState(bool state) { useOfPowerPaused = state; }
    void setNewPushCenterDistance(float newValue) { pushCenterDistance = newValue; }

    const engine::MessageTable* messageTable() const override;

  private:
    // Away from the centre, along the character's forward, or along the camera's forward.
    Vector3 pushDirection(Vector3 toward) const;
    // The resolved player, or this component's own object while none is known.
    SceneObject* character() const;
};

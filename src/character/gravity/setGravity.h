// A trigger volume that changes the gravity of what enters or leaves it: the player, computer-run
// characters and loose rigid bodies. It can restore regular gravity, switch zero gravity, launch
// the character toward a surface, set a new up at once, pull toward a centre point, or move the
// character to a spot.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class artificialObjectGravity;
class vehicleGravityControl;
class grabbedObjectState;

namespace engine {
class Animation;
}

class setGravity : public engine::Behaviour {
  public:
    enum class triggerType : int { enter = 0, exit = 1, both = 2 };

    // ---- Settings ----
    bool useWithPlayer = false;
    bool useWithNPC = false;
    bool useWithVehicles = false;
    bool useWithAnyRigidbody = false;
    bool rotateVehicleToGravityDirection = false;
    bool useCenterPointOnVehicle = false;
    std::string playerTag = "Player";
    std::string friendTag = "friend";
    std::string enemyTag = "enemy";
    bool checkOnlyForArtificialGravitySystem = false;
    bool setCustomGravityForce = false;
    float customGravityForce = 0;
    bool setCustomGravityForceOnCharactersEnabled = false;
    triggerType typeOfTrigger = triggerType::enter;
    bool setGravityMode = true;
    bool setRegularGravity = false;
    bool setZeroGravity = false;
    bool disableZeroGravity = false;
    bool movePlayerToGravityPosition = false;
    Ref<Transform> raycastPositionToGetGravityPosition;
    LayerMask layermaskToGetGravityPosition;
    float teleportSpeed = 0;
    float rotationSpeed = 0;
    bool useCustomGravityDirection = false;
    Vector3 customGravityDirection;
    bool useCenterPoint = false;
    Ref<Transform> centerPoint;
    bool useCenterPointForRigidbodies = false;
    bool useInverseDirectionToCenterPoint = false;
    bool useCenterPointOnCharacters = false;
    bool useCenterPointList = false;
    bool useCenterIfPointListTooClose = true;
    std::vector<Ref<Transform>> centerPointList;
    bool useCenterPointListForRigidbodies = false;
    bool changeGravityDirectionActive = false;
    bool rotateToSurfaceSmoothly = true;
    bool setCircumnavigateSurfaceState = false;
    bool circumnavigateSurfaceState = false;
    bool setCheckSurfaceInFrontState = false;
    bool checkSurfaceInFrontState = false;
    bool setCheckSurfaceBelowLedgeState = false;
    bool checkSurfaceBelowLedgeState = false;
    bool preservePlayerVelocity = true;
    bool storeSetGravityManager = true;
    bool setTargetParent = false;
    Ref<SceneObject> targetParent;
    bool setRigidbodiesParent = false;
    bool useAnimation = true;
    std::string animationName = "arrowAnim";
    Ref<engine::Animation> mainAnimation;
    bool dropObjectIfGabbed = true;
    bool dropObjectOnlyIfNotGrabbedPhysically = false;
    std::vector<Ref<artificialObjectGravity>> artificialObjectGravityList;
    std::vector<Ref<SceneObject>> vehicleGameObjectList;
    bool useInitialObjectsOnGravityList = false;
    std::vector<Ref<SceneObject>> initialObjectsOnGravityList;
    bool showDebugPrint = false;

    // ---- Run-time state ----
    Ref<SceneObject> objectToChangeGravity;
    Ref<grabbedObjectState> currentGrabbedObject;
    Ref<vehicleGravityControl> currentVehicleGravityControl;
    bool initialObjectLisChecked = false;

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    // Applies the volume to the collider's object as if it had entered (true) or left it. Null
    // and trigger colliders change nothing.
    void checkTriggerType(Collider* col, bool isEnter);
    void checkObjectGravityOnEnter(SceneObject* objectToCheck);
    void checkObjectGravityOnExit(SceneObject* objectToCheck);
    // The volume's change of gravity on one object.
    virtual void checkObjectOnGravitySystem(SceneObject* objectToCheck, bool isEnter);
    // The direction of the pull for an object at `objectPosition`.
    Vector3 getGravityDirection(Vector3 objectPosition);
    void reverseGravityDirection();

  private:
    void checkCharacter(SceneObject& objectToCheck, bool isEnter);
    void checkRigidbody(SceneObject& objectToCheck);
    // The vehicle's gravity component of `objectToCheck` (or of the vehicle it belongs to).
    vehicleGravityControl* findVehicleGravity(SceneObject& objectToCheck);
    void checkVehicle(vehicleGravityControl& gravity, bool isEnter);
    void print(const std::string& text) const;
};

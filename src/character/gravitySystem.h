// The character's custom gravity: the normal the motor measures everything along, turns of the
// character and its camera rig to a new normal through the "External Gravity Center", walking
// round surfaces that allow it (spheres), free floating and zero-gravity modes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/taskHandle.h"
#include "src/character/gravityObjectManager.h"
#include "src/prelude.h"

class playerController;
class playerCamera;

class gravitySystem : public gravityObjectManager {
  public:
    // ---- Settings ----
    LayerMask layer;
    std::string tagForCircumnavigate = "sphere";
    std::string tagForMovingObjects = "moving";
    float rotateToRegularGravitySpeed = 2;
    Vector3 regularGravity = Vector3::up();
    float circumnavigateRotationSpeed = 10;
    // Follow the surface below even without the power (set by gravity volumes).
    bool circumnavigateCurrentSurfaceActive = false;
    bool useLerpRotation = false;
    float raycastDistanceToCheckBelowPlayer = 10;
    bool useInfiniteRaycastDistanceToCheckBelowPlayer = false;
    // A ray ahead of the character finds walls and the far side of a curve to turn onto.
    bool checkSurfaceInFront = false;
    bool checkSurfaceBelowLedge = false;
    Ref<Transform> surfaceInFrontRaycastTransform;
    float surfaceInFrontRaycastDistance = 1;
    float surfaceInFrontRotationSpeed = 5;
    bool allowCircumnavigationOnAllSurfacesWithIgnoretagList = false;
    std::vector<std::string> circumnavigationOnAllSurfacesWithIgnoretagList;
    bool checkCircumnavigateSurfaceOnZeroGravity = false;
    bool gravityPowerEnabled = false;
    // Free-floating mode may be switched at all.
    bool canActivateFreeFloatingMode = true;
    bool useEventsOnFreeFloatingModeStateChange = false;
    Event<> evenOnFreeFloatingModeStateEnabled;
    Event<> eventOnFreeFloatingModeStateDisabled;
    bool useEventsOnZeroGravityModeStateChange = false;
    Event<> evenOnZeroGravityModeStateEnabled;
    Event<> eventOnZeroGravityModeStateDisabled;
    // The character's controller and camera rig, told of every mode change.
    Ref<::playerController> playerControllerManager;
    Ref<::playerCamera> playerCameraManager;

    // ---- Run-time state ----
    bool circumnavigableSurfaceFound = false;
    Ref<Transform> currentSurfaceBelowPlayer;
    Ref<Transform> previousSurfaceBelowPlayer;
    bool zeroGravityModeOn = false;
    bool freeFloatingModeOn = false;
    Vector3 currentNormal = Vector3::up();
    Vector3 surfaceNormal = Vector3::up();
    Vector3 currentRotatingNormal = Vector3::up();
    bool gravityPowerActive = false;
    bool recalculatingSurface = false;
    bool rotating = false;
    bool onGround = false;
    bool surfaceFound = false;
    float currentCircumnagivateRotationSpeed = 0;
    Ref<Transform> currentCenterPoint;
    bool currentCenterPointAssigned = false;
    Ref<Transform> externalGravityCenter;
    Ref<Transform> playerTransform;

    void awake() override;
    void start() override;
    void update() override;

    // Turns the character and its rig to the normal at once and makes it the motor's normal.
    void setNormal(Vector3 normal);
    void setCurrentNormal(Vector3 newValue) { currentNormal = newValue; }
    Vector3 getCurrentNormal() const { return currentNormal; }
    // A smooth turn to the normal through the "External Gravity Center"; a running one is
    // replaced.
    void checkRotateToSurface(Vector3 normal, float rotSpeed);
    void onGroundOrOnAir(bool state) override;
    void setRotatingToSurfaceState(bool state);
    bool isCharacterRotatingToSurface() const { return rotating; }
    bool canCircumnavigateObject(Transform* objectToCheck) const;
    void setCircumnavigateSurfaceState(bool state);
    void setCurrentGravityCenterPoint(Transform* newTransform);
    // The aligned rotation of a transform for a normal: looking along cross(right, normal).
    static Quaternion alignedRotation(const Transform& t, Vector3 normal);

    // Free floating on or off; ignored in zero-gravity mode or while it cannot be switched.
    virtual void setfreeFloatingModeOnState(bool state);
    // Zero-gravity mode on or off, leaving free floating first.
    virtual void setZeroGravityModeOnState(bool state);
    bool isZeroGravityModeOn() const { return zeroGravityModeOn; }
    void setNewParent(Transform* newParent);

    // ---- Gravity volumes and death (gravitySystemVolumes.cpp) ----
    // The volume that last changed this character's gravity; it is ignored while recorded.
    Ref<engine::Behaviour> currentSetGravityManager;
    Vector3 getCurrentNormal() override { return currentNormal; }
    bool isUsingRegularGravity() override { return sameNormal(currentNormal, regularGravity); }
    // Back to regular gravity: a smooth turn to the regular normal, the power and the surface
    // following off, the recorded volume forgotten.
    void deactivateGravityPower();
    // A launch toward a surface along `direction`, taken here as a smooth turn to the up
    // opposite the pull (`right` is the volume's right, kept for the turn's axis).
    void changeOnTrigger(Vector3 direction, Vector3 right);
    // The new up at once; with `preserveVelocity` the body keeps its speed, turned with it.
    void changeGravityDirectionDirectly(Vector3 newNormal, bool preserveVelocity);
    // Moves the character to `position` and turns it to `normal` at once.
    void teleportPlayer(Vector3 position, float teleportSpeed, Vector3 normal, float rotationSpeed);
    void addParent(SceneObject* newParent);
    void setZeroGravityModeOnStateWithOutRotation(bool state);
    // While `state`, the character's up follows `externalTransform`'s up each frame (and with
    // `ignoreRecalculateSurface` surface following pauses); leaving keeps the last up, snapped to
    // regular gravity when within 1 degree of it.
    void setUpdateCurrentNormalByExternalTransformState(bool state, Transform* externalTransform,
                                                        bool ignoreRecalculateSurface);
    bool updateCurrentNormalByExternalTransformActive = false;
    Ref<Transform> externalTransformForCurrentNormal;
    // Death stops custom gravity: the character falls along the regular normal.
    void death(bool state);
    bool dead = false;
    static bool sameNormal(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }
    engine::TaskHandle followExternalTransformTask;

  private:
    Transform* cameraRig() const;
    bool isCircumnavigable(Transform* surface) const;
    void circumnavigateSurface();
    void checkSurfaceBelowOnCustomGravity();
    void copyNormalToController();
    engine::TaskHandle rotateCharacterState;
};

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

  private:
    Transform* cameraRig() const;
    bool isCircumnavigable(Transform* surface) const;
    void circumnavigateSurface();
    void checkSurfaceBelowOnCustomGravity();
    void copyNormalToController();
    engine::TaskHandle rotateCharacterState;
};

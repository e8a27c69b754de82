// The gravity of a vehicle. It pushes the vehicle's body with its own down force along the
// opposite of the vehicle's up normal, and lets that normal change: the gravity power launches
// the vehicle along the camera's forward, the driver steers it through the air until a surface
// is hit, and the vehicle lands on it, turning itself and its camera so that the surface's normal
// becomes its up. From then on it drives on walls and ceilings; on round objects (the
// circumnavigation tag) and moving objects it keeps following the surface below, riding moving
// ones as their child. Falling fast on a custom gravity starts a search for a surface below; the
// end of the power turns it back to the regular gravity. The body's own world gravity is off
// while the component is enabled (the down force stands in for it) and on while it is disabled.
#pragma once

#include <string>

#include "engine/core/taskHandle.h"
#include "engine/physics/raycastHit.h"
#include "src/character/gravity/gravityObjectManager.h"
#include "src/prelude.h"

class vehicleController;
class vehicleCameraController;
class vehicleHUDManager;
class inputActionManager;
namespace engine {
class Task;
class MessageTable;
struct Collision;
}  // namespace engine

class vehicleGravityControl : public gravityObjectManager {
  public:
    struct otherSettings {
        // Layer mask of every ray.
        LayerMask layer;
        float speed = 10;
        float accelerateSpeed = 20;
        // Fall speed (m/s) that starts the search below.
        float velocityToSearch = 10;
        float gravityMultiplier = 1;
        // Length of the ground ray.
        float rayDistance = 0;
        // Length of the search ray.
        float vehicleRadius = 0;
        // Origin of the rays (the vehicle's transform when unset).
        Ref<Transform> centerOfMass;
        bool canUseGravityControl = false;
        float massDivider = 1000;
        std::string tagForCircumnavigate = "sphere";
        std::string tagForMovingObjects = "moving";
    };

    // ---- settings ----
    bool useGravity = true;
    float gravityForce = 9.8f;
    bool searchNewSurfaceOnHighFallSpeed = true;
    bool shakeCameraOnHighFallSpeed = true;
    float minSpeedToShakeCamera = 10;
    bool checkSurfaceBelowOnRegularState = false;
    float timeToSetNullParentOnAir = 0.5f;
    float lastTimeParentFound = 0;
    // Read by the rider system when the driver gets off.
    bool changeDriverGravityWhenGetsOff = true;
    bool setVehicleRegularGravityOnDriverGetOff = false;
    float circumnavigateRotationSpeed = 10;
    bool circumnavigateCurrentSurfaceActive = false;
    bool useLerpRotation = false;
    bool checkSurfaceBelowLedge = false;
    float surfaceBelowLedgeRaycastDistance = 3;
    float belowLedgeRotationSpeed = 10;
    float minAngleDifferenceToAdhereToSurface = 4;
    Vector3 regularGravity = Vector3(0, 1, 0);
    Vector3 currentNormal = Vector3(0, 1, 0);
    bool startWithNewGravity = false;
    bool useVehicleRotation = false;
    bool adjustRotationToSurfaceFound = false;
    Vector3 newGravityToStart;
    otherSettings settings;
    // The gravity power may be used (switched by the vehicle on getting on and off).
    bool gravityControlEnabled = false;

    // ---- run-time state ----
    // The ground ray hit a solid collider in the last physics step.
    bool OnGround = false;
    // On a custom gravity reached with the power.
    bool gravityPowerActive = false;
    // The launch is in flight.
    bool powerActivated = false;
    bool recalculatingSurface = false;
    bool searchingSurface = false;
    bool searchingNewSurfaceBelow = false;
    bool searchAround = false;
    bool rotating = false;
    bool circumnavigableSurfaceFound = false;
    bool useCenterPointActive = false;
    Ref<Transform> currentCenterPoint;
    bool showGizmo = false;
    Ref<Transform> gravityAdherenceRaycastParent;
    Ref<Transform> surfaceBelowRaycastTransform;

    // ---- references ----
    Ref<vehicleController> mainVehicleController;
    Ref<Collider> gravityCenterCollider;
    Ref<Rigidbody> mainRigidbody;
    Ref<vehicleCameraController> vehicleCameraManager;
    Ref<vehicleHUDManager> HUDManager;
    Ref<inputActionManager> actionManager;

    Vector3 previousNormalDetected;
    Ref<Transform> vehicleCamera;
    bool conservateSpeed = false;
    bool accelerating = false;
    Vector3 forwardAxisCamera;
    Vector3 rightAxisCamera;
    Vector3 forwardAxisMovement;
    Vector3 surfaceNormal;
    Vector3 previousVelocity;
    float normalGravityMultiplier = 0;
    float horizontalAxis = 0;
    float verticalAxis = 0;
    Ref<Transform> pivot;
    Ref<SceneObject> fatherDetected;
    engine::RaycastHit hit;
    engine::TaskHandle rotateCharacterState;
    Vector2 axisValues;
    engine::TaskHandle rotateVehicleCoroutine;
    bool gravityForcePaused = false;
    bool onGroundChecked = false;
    float currentCircumnagivateRotationSpeed = 0;
    bool surfaceFound = false;
    engine::RaycastHit currentSurfaceFound;
    Vector3 currentPosition;
    Vector3 rayPosition;
    Vector3 rayDirection;
    float gravityAdherenceRaycastParentAngleRotation = 0;
    bool checkDownSpeedActive = true;
    Ref<SceneObject> currentObjectBelowVehicle;
    Ref<SceneObject> previousSurfaceBelowVehicle;
    Vector3 pos;
    Vector3 dir;
    Vector3 currentUp;
    bool mainVehicleControllerLocated = false;
    float originalGravityForce = 0;
    bool addPreviousVelocityMagnitude = false;
    float previousVelocityMagnitude = 0;
    // Game-clock time of the last directed landing; 0 before the first.
    float lastTimeRotateVehicleToRaycastDirection = 0;

    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onEnable() override;
    void onDisable() override;
    const engine::MessageTable* messageTable() const override;

    // ---- the up-direction interface ----
    Vector3 getCurrentNormal() override { return currentNormal; }
    bool isUsingRegularGravity() override;

    // ---- the gravity power ----
    // Launches the vehicle along `dir`; `right` is the steering axis for horizontal input.
    void activateGravityPower(Vector3 dir, Vector3 right);
    // The launch along the camera pivot's forward, steered with its right (the vehicle's axes
    // without a pivot).
    void activateGravityPowerAlongCamera();
    // Back to the regular gravity, with the velocity from before the turn restored after it.
    void deactivateGravityPower();
    void changeGravityControlState(bool state);
    void inputEnableOrDisableGravityControl(bool enableGravityControl);
    void inputIncreasOrDecreaseGravitySpeed(bool increaseGravitySpeed);

    // ---- landings ordered from outside ----
    void rotateVehicleToRaycastDirection(Vector3 raycastDirection);
    void rotateVehicleToLandSurface(Vector3 hitNormal);
    // Turns the vehicle and the camera at once so that their up is `normal`.
    void setCustomNormal(Vector3 normal);
    // A collision of the vehicle, forwarded by its state hub: it may redirect a launch.
    void setCollisionDetected(const engine::Collision& currentCollision);
    void setUseCenterPointActiveState(bool state, Transform* newCenterPoint);
    // Stores the camera pivot (the vehicle camera calls it when its state changes).
    void getCurrentCameraPivot(Transform* newPivot) { pivot = newPivot; }

    // ---- down force ----
    void pauseDownForce(bool state) { useGravity = !state; }
    void setGravityForcePausedState(bool state) { gravityForcePaused = state; }
    float getGravityForce() const { return gravityForce; }
    void setNewGravityForce(float newValue) { gravityForce = newValue; }
    void setOriginalGravityForce() { gravityForce = originalGravityForce; }
    void setCheckDownSpeedActiveState(bool state) { checkDownSpeedActive = state; }
    void updateCurrentNormalExternally(Vector3 newValue) { currentNormal = newValue; }
    Vector3 getRegularGravity() const { return regularGravity; }

    // ---- queries ----
    bool isGravityPowerActive() const { return gravityPowerActive; }
    bool isGravityControlEnabled() const { return gravityControlEnabled; }
    bool changeDriverGravityWhenGetsOffActive() const { return changeDriverGravityWhenGetsOff; }
    bool isSetVehicleRegularGravityOnDriverGetOffActive() const {
        return setVehicleRegularGravityOnDriverGetOff;
    }

    // ---- riding (vehicleGravityControlSurface.cpp) ----
    // Rides `obj`, or the object its parent marker names.
    void addParent(SceneObject* obj);
    void removeParent();
    // Detaches the vehicle and the camera from any parent; the parent reference stays.
    void setNullParent();

  private:
    // ---- vehicleGravityControlSurface.cpp ----
    void setFatherDetectedAsParent();
    bool isPartOfParentHierarchy(SceneObject* obj) const;
    void checkParentingFromBelow();
    void followSurface();
    void rotateToSurface(Vector3 normal, float rotSpeed);
    void rotateVehicleToLandSurfaceCoroutine(Vector3 hitNormal);
    engine::Task surfaceRotation(Vector3 normal, float rotSpeed, bool landing);

    void searchSurface();
    void checkFall();
    void land(const engine::RaycastHit& surface);
    void moveInTheAir(Vector3 newVel, float speedMultiplier, float massMultiplier,
                      Vector3 movementDirection);
    void usingBoost(bool state, const std::string& shakeName);
    void setGravityCenterColliderEnabled(bool state);
    bool isSolidSurface(const engine::RaycastHit& surface) const;
    bool raycast(Vector3 origin, Vector3 direction, float distance, engine::RaycastHit& out) const;
    float massFactor() const;
    Vector3 rayOrigin() const;
    Transform* cameraTransform() const { return vehicleCamera.get(); }
    void setControllerNormal(Vector3 normal);
    void changeGravityControlUse(bool state);

    engine::TaskHandle colliderTask_;
};

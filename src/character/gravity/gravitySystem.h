// The character's custom gravity: the normal the motor measures everything along, turns of the
// character and its camera rig to a new normal through the "External Gravity Center", walking
// round surfaces that allow it (spheres), free floating and zero-gravity modes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/taskHandle.h"
#include "engine/math/color.h"
#include "src/character/gravity/gravityObjectManager.h"
#include "src/prelude.h"

class playerController;
class playerCamera;
class playerInputManager;
class playerWeaponsManager;
class otherPowers;
class zeroGravityRoomSystem;
namespace engine {
class CapsuleCollider;
class Renderer;
struct Collision;
struct RaycastHit;
}  // namespace engine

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
    float surfaceInFrontRaycastDistance = 0.5f;
    float surfaceInFrontRotationSpeed = 10;
    // At a ledge (nothing 1 m below the feet) a ray from this transform finds the surface down
    // the far side, so the character can walk over an edge onto the next face.
    Ref<Transform> surfaceBelowRaycastTransform;
    float surfaceBelowLedgeRaycastDistance = 3;
    float belowLedgeRotationSpeed = 10;
    // Parent of the front and below-ledge ray transforms; turned about its up toward the
    // movement direction so the extra rays look where the character goes.
    Ref<Transform> gravityAdherenceRaycastParent;
    bool allowCircumnavigationOnAllSurfacesWithIgnoretagList = false;
    std::vector<std::string> circumnavigationOnAllSurfacesWithIgnoretagList;
    bool checkCircumnavigateSurfaceOnZeroGravity = true;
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
    // The camera rig; the controller's when unset.
    Ref<SceneObject> playerCameraGameObject;
    Ref<::playerInputManager> playerInput;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<otherPowers> powers;

    // A start normal applied on the first frame: the character's placement (optionally the
    // surface below it) or `newGravityToStart`.
    bool startWithNewGravity = false;
    bool usePlayerRotation = false;
    bool adjustRotationToSurfaceFound = false;
    Vector3 newGravityToStart;
    bool startWithZeroGravityMode = false;

    // ---- Run-time state ----
    bool startWithZeroGravityModeChecked = false;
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
    // The extra surface rays' origin and direction, and the movement input that steers them.
    Vector3 rayPosition;
    Vector3 rayDirection;
    Vector2 axisValues;
    float verticalInput = 0;
    float horizontalInput = 0;
    Vector3 moveInput;
    float gravityAdherenceRaycastParentAngleRotation = 0;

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
    // The moving parent found below, the outside gravity centre, or no parent at all.
    void setFatherDetectedAsParent() { setNewParent(fatherDetected.get()); }
    void setExternalGravityCenterAsParent() { setNewParent(externalGravityCenter.get()); }
    void setNullParent() { setNewParent(nullptr); }
    bool isCurcumnavigating() const { return circumnavigableSurfaceFound; }
    void updateCurrentRotatingNormal(Vector3 newNormal) { currentRotatingNormal = newNormal; }
    Vector3 getCurrentRotatingNormal() const { return currentRotatingNormal; }
    // The mode callbacks, each only when its switch is on: the enabled list for true, the
    // disabled list for false.
    void checkEventsOnZeroGravityModeStateChange(bool state);
    void checkEventsOnFreeFloatingModeStateChange(bool state);
    void checkEventsOnUseGravityPowerStateChange(bool state);

    // ---- The gravity power (gravitySystemPower.cpp) ----
    // Settings.
    bool gravityPowerInputEnabled = false;
    // Activation on the ground lifts the character and lets the player choose a direction;
    // without it activation launches along the camera's forward at once.
    bool liftToSearchEnabled = false;
    float searchSurfaceSpeed = 5;
    float accelerateSpeed = 20;
    float airControlSpeed = 5;
    bool preserveVelocityWhenDisableGravityPower = false;
    float highGravityMultiplier = 0;
    float rotateToSurfaceSpeed = 2;
    float hoverAmount = 0;
    float hoverSpeed = 0;
    float hoverSmooth = 0;
    bool searchNewSurfaceOnHighFallSpeed = true;
    float minSpeedToSearchNewSurface = 15;
    bool pauseSearchNewSurfaceOnHighFallSpeedOnReverseGravityInput = true;
    bool useEventsOnUseGravityPowerStateChange = false;
    Event<> eventsOnUseGravityPowerStateEnabled;
    Event<> eventsOnUseGravityPowerStateDisabled;
    // The extra collider that stands for the body while it flies, and the body's own parts.
    Ref<Collider> gravityCenterCollider;
    Ref<engine::CapsuleCollider> playerCollider;
    Ref<Rigidbody> mainRigidbody;
    Ref<Transform> pivotCameraTransform;
    Ref<Transform> mainCameraTransform;
    // Run-time state.
    bool powerActivated = false;
    bool lifting = false;
    bool choosingDirection = false;
    bool searchingSurface = false;
    bool searchingNewSurfaceBelow = false;
    bool searchNewSurfaceOnHighFallSpeedPaused = false;
    bool searchAround = false;
    bool hovering = false;
    bool accelerating = false;
    bool dead = false;
    float timer = 0.75f;
    float normalGravityMultiplier = 2;
    float extraMultiplierPreserveVelocity = 1;
    bool preservingVelocity = false;
    Vector3 previousRigidbodyVelocity;
    Vector3 gravityDirection;
    Vector3 rightAxis;

    void setGravityPowerState(bool enablePower);
    const engine::MessageTable* messageTable() const override;
    void inputSetGravityPowerState(bool enablePower) {
        if (gravityPowerInputEnabled) setGravityPowerState(enablePower);
    }
    void inputChangeGravitySpeed(bool increaseSpeed);
    // On custom gravity back to regular; on regular gravity upside down.
    void inputToggleReverseGravity();
    void activateGravityPower();
    void deactivateGravityPower();
    // Ends the power at once for a takeover, leaving the body upright and solid.
    void stopGravityPower();
    void disableGravityPowerIfOnAir();
    void changeMovementVelocity(bool value);
    // A launch along `dir` without the lift (activation without lift, gravity volumes).
    void changeOnTrigger(Vector3 dir, Vector3 right);
    void changeGravityDirectionDirectly(Vector3 newGravityDirection, bool preserveVelocity);
    void changeGravityDirectionDirectlyInvertedValue(Vector3 newGravityDirection,
                                                     bool preserveVelocity) {
        changeGravityDirectionDirectly(-newGravityDirection, preserveVelocity);
    }
    void setGravityPowerEnabledState(bool state) { gravityPowerEnabled = state; }
    void setGravityPowerInputEnabledState(bool state) { gravityPowerInputEnabled = state; }
    void setHoverState(bool state) { hovering = state; }
    void setPowerActivateState(bool state);
    bool isGravityPowerActive() const { return gravityPowerActive; }
    bool isSearchingSurface() const { return searchingSurface; }
    bool isPlayerSearchingGravitySurface() const { return powerActivated; }
    Vector3 getRegularGravity() const { return regularGravity; }
    void death(bool state);
    void fixedUpdate() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    // ---- Gravity volumes and death (gravitySystemVolumes.cpp) ----
    // The volume that last changed this character's gravity; it is ignored while recorded.
    Ref<engine::Behaviour> currentSetGravityManager;
    engine::Behaviour* getCurrentSetGravityManager() const {
        return currentSetGravityManager.get();
    }
    void setCurrentSetGravityManager(engine::Behaviour* currentSetGravity) {
        currentSetGravityManager = currentSetGravity;
    }
    Vector3 getCurrentNormal() override { return currentNormal; }
    bool isUsingRegularGravity() override { return sameNormal(currentNormal, regularGravity); }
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
    static bool sameNormal(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }
    engine::TaskHandle followExternalTransformTask;

    // ---- Moving parents, surface settings and floating (gravitySystemSurface.cpp) ----
    // On regular gravity, still ride moving objects below, leaving them after this long in the air.
    bool checkSurfaceBelowOnRegularState = false;
    float timeToSetNullParentOnAir = 0.5f;
    bool canResetRotationOnZeroGravityMode = false;
    float resetRotationZeroGravitySpeed = 0;
    bool useCustomDirectionOnResetZeroGravityRotation = false;
    Vector3 customDirectionOnResetZeroGravityRotation = Vector3::up();
    bool circumnavigationOnAllSurfacesWithIgnoretagListAssigned = false;
    // Surface following pauses while an outside transform gives the normal.
    bool ignoreRecalculateSurface = false;
    bool deactivatingZeroGravityModeActive = false;
    // The moving object that carries the character, or none.
    Ref<Transform> fatherDetected;
    bool playerIsChildOfParentActive = false;
    float lastTimeParentFound = 0;

    void setCheckSurfaceInFrontState(bool state) { checkSurfaceInFront = state; }
    void setCheckSurfaceBelowLedgeState(bool state) { checkSurfaceBelowLedge = state; }
    void setAllowCircumnavigationOnAllSurfacesWithIgnoretagListState(bool state) {
        allowCircumnavigationOnAllSurfacesWithIgnoretagList = state;
    }
    void setCircumnavigationOnAllSurfacesWithIgnoretagList(std::vector<std::string> newList);
    void setIgnoreRecalculateSurfaceState(bool state) { ignoreRecalculateSurface = state; }
    // Leaves the moving parent: the character (or, during a turn, the turn's centre) is detached.
    void removeParent();
    // The moving parent when there is one, else none.
    void setCorrectParent();
    void toggleZeroGravityModeOnState() { setZeroGravityModeOnState(!zeroGravityModeOn); }
    void changeFreeFloatingModeOnState() { setfreeFloatingModeOnState(!freeFloatingModeOn); }
    void disableFreeFloatingModeOnIfActive() {
        if (freeFloatingModeOn) setfreeFloatingModeOnState(false);
    }
    // Switches free floating after `delayAmount` seconds; another switch cancels it.
    void setfreeFloatingModeOnStateWithDelay(float delayAmount, bool state);
    void stopSetfreeFloatingModeOnStateWithDelayCoroutine();
    void setCanActivateFreeFloatingModeState(bool state) { canActivateFreeFloatingMode = state; }
    // In zero gravity, off the ground: turns back to regular gravity (or the custom direction).
    void inputResetRotationOnZeroGravity();
    void rotateCharacterInZeroGravityMode(Vector3 normal, float rotSpeed);
    void setCustomDirectionOnResetZeroGravityRotationValue(Vector3 newValue) {
        customDirectionOnResetZeroGravityRotation = newValue;
    }
    void setCustomDirectionOnResetZeroGravityRotationValue(Transform* newTransform);
    bool isPlayerChildOfParent() const { return playerIsChildOfParentActive; }

    // ---- What the player sees of the power (gravitySystemLook.cpp) ----
    // Settings.
    // Pivot of the model inside the character: spun in flight, brought back by rotateCharacter.
    Ref<Transform> gravityCenter;
    // Spin the model while turning even when the power is not in use.
    bool randomRotationOnAirEnabled = false;
    // Optional on-screen aim cursor shown while choosing a direction.
    Ref<SceneObject> cursor;
    // Optional gravity arrow, shown while the normal is not the regular one.
    Ref<SceneObject> arrow;
    bool checkGravityArrowStateActive = true;
    // Per material slot of `playerRenderer`: whether the power tint applies.
    std::vector<bool> materialToChange;
    bool changeModelColor = false;
    Color powerColor = Color::white();
    Ref<engine::Renderer> playerRenderer;
    // Computer-run character: no cursor.
    bool usedByAI = false;
    bool shakeCameraOnHighFallSpeed = true;
    float minSpeedToShakeCamera = 15;
    bool cameraShakeCanBeUsed = true;
    // Activation puts weapons and power aiming away, and lets the model spin while aiming.
    bool stopAimModeWhenSearchingSurface = false;
    // Model spin speed in degrees per second on each axis.
    float rotateAmount = 40;
    // Run-time state.
    bool cursorActive = false;
    bool cursorLocated = false;
    bool arrowLocated = false;
    bool gravityArrowCurrentlyActive = false;
    bool firstPersonView = false;
    bool turning = false;
    bool cameraShakeActive = false;
    Vector3 turnDirection;
    Vector3 currentPosition;
    Vector3 currentPlayerPosition;
    Quaternion arrowRotation = Quaternion::identity();
    Color originalPowerColor = Color::white();

    engine::Transform* getGravityCenter() override { return gravityCenter.get(); }
    void enableCameraShake();
    void disableCameraShake();
    // False also stops a running gravity shake at once.
    void setCameraShakeCanBeUsedState(bool state);
    void checkGravityArrowState();
    void setGravityArrowState(bool state);
    void setGravityArrow(SceneObject* obj);
    void changeCameraView(bool state);
    void setFirstPersonView(bool state) { firstPersonView = state; }
    // Fades the tinted material slots to the power colour (true) or back to white (false).
    void changeColor(bool state);
    void setMeshCharacter(engine::Renderer* currentMeshCharacter);
    // Starts the model spin about a random axis, unless it already spins.
    void rotateMeshPlayer();
    bool canRotatePlayer() const;
    // Brings the model pivot back to rest (zero vector) or turns it to stand on `normal`.
    void checkRotateCharacter(Vector3 normal);
    void checkKeepPower();
    void checkKeepWeapons();
    void setUsedByAIState(bool state) { usedByAI = state; }
    void startOverride() { usedByAI = false; }
    void stopOverride() { usedByAI = true; }
    void overrideTurretControlState(bool state) { usedByAI = !state; }
    void checkOnGroundOrAirState();

    // ---- Turns without a parent, teleport, zero-gravity inputs and rooms
    // (gravitySystemTeleport.cpp) ----
    // Settings.
    bool canAdjustToForwardSurface = false;
    Ref<Transform> forwardSurfaceRayPosition;
    float maxDistanceToAdjust = 0;
    float adjustToForwardSurfaceSpeed = 0;
    // The zero-gravity teleport hands the ground check back to the controller when it ends.
    bool setOnGroundStateOnTeleportToSurfaceOnZeroGravity = false;
    // Run-time state.
    bool teleportInProcess = false;
    Ref<zeroGravityRoomSystem> currentZeroGravityRoom;
    bool playerInsideGravityRoom = false;

    // A turn of the character and rig in place, for gravity boots and wall running.
    void checkRotateToSurfaceWithoutParent(Vector3 normal, float rotSpeed);
    void stopRotateToSurfaceCoroutine() { stopTask(rotateCharacterState); }
    void stopRotateToSurfaceWithOutParentCoroutine() { stopTask(rotateCharacterState); }
    void stopTeleporting();
    bool isTeleportInProcess() const { return teleportInProcess; }
    // Control of the character by the player and its own physics, off during a teleport.
    void setPlayerControlState(bool state);
    // In zero gravity: glides onto the surface the character faces and stands on it.
    void inputAdjustToSurfaceOnZeroGravity();
    void setCurrentZeroGravityRoom(zeroGravityRoomSystem* gravityRoom);
    bool isPlayerInsiderGravityRoom() const { return playerInsideGravityRoom; }
    zeroGravityRoomSystem* getCurrentZeroGravityRoom() const;
    void addObjectToCurrentZeroGravityRoomSystem(SceneObject* objectToAdd);

  private:
    // The surface below on regular gravity: ride moving objects, leave them after a while aloft.
    void checkSurfaceBelowOnRegularGravity();
    // Whether the surface is the moving parent or lies below it.
    bool isPartOfParentHierarchy(Transform* surface) const;
    engine::TaskHandle freeFloatingDelayTask;
    // The lift, the surface search and the damping while choosing, run each frame.
    void updateGravityPower();
    void landOnSurface(const engine::RaycastHit& surface);
    void makeCapsuleSolid(bool solid);
    Transform* cameraRig() const;
    bool isCircumnavigable(Transform* surface) const;
    void circumnavigateSurface();
    void checkSurfaceBelowOnCustomGravity();
    void copyNormalToController();
    engine::TaskHandle rotateCharacterState;
    engine::TaskHandle rotateToSurfaceState;
    engine::TaskHandle colorCoroutine;
    engine::TaskHandle teleportCoroutine;
    // The steering of the extra surface rays, and the below-ledge ray (circumnavigation).
    void aimSurfaceRaysAlongMovement();
    bool findSurfaceBelowLedge(engine::RaycastHit& hit);
    // The model spin while turning, run each physics step.
    void spinModel();
    void updateFastFallShake(Rigidbody& body);
    void updateCursor();
    Transform* modelPivot() const;
    void applyStartNormal();
};

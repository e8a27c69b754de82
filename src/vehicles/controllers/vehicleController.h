// The base of every drivable kind. Each frame it turns the driver's axes, read from the vehicle's
// own input router, into the few values every kind's physics step reads (horizontalAxis,
// verticalAxis, motorInput, boostInput, moving, braking, jumpInputPressed, usingImpulse), and it
// keeps the driving state shared by all kinds: driver on, engine, boost, auto brake, destruction.
// The base does no physics: each kind moves its body in its own physics step.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

class vehicleHUDManager;
class vehicleCameraController;
class vehicleGravityControl;
class IKDrivingSystem;
class inputActionManager;
class hoverBoardWayPoints;
namespace engine {
class Task;
class ParticleSystem;
struct Collision;
}  // namespace engine

class vehicleController : public engine::Behaviour {
  public:
    struct vehicleControllerSettingsInfo {
        float maxForwardSpeed = 0;
        bool canUseBoost = false;
        bool canUseBoostWithoutVerticalInput = false;
        float maxBoostMultiplier = 0;
        bool useBoostCameraShake = true;
        bool moveCameraAwayOnBoost = true;
        std::string boostCameraShakeStateName = "Boost";
        bool canJump = false;
        float jumpPower = 0;
        bool canImpulseHoldingJump = false;
        float impulseForce = 0;
        bool impulseUseEnergy = false;
        float impulseUseEnergyRate = 0;
        float impulseUseEnergyAmount = 0;
        bool autoBrakeOnGetOff = false;
        bool autoBrakeIfVehicleDestroyed = false;
    };

    // ---- settings ----
    bool updateVehicleStateEnabled = false;
    bool callVehicleUpdateEachFrame = true;
    bool callVehicleFixedUpdateEachFrame = true;
    bool updatePassengersAngularDirection = false;
    bool useHorizontalInputLerp = true;
    vehicleControllerSettingsInfo vehicleControllerSettings;
    bool update2_5dInputEnabled = true;
    bool ignoreVerticalInputOn2_5d = false;
    bool keepVelocityOnChangeOfDirectionOn2_5dView = false;
    bool forceVehicleRotationTo2_5dViewDirection = true;
    bool update2_5dRotationLeftOrRightEnabled = true;
    bool updateOnlyRightAxisRotationOn2_5d = false;
    bool set3dWolrdStateOnGettingOff = false;
    bool useHoverboardWaypointsEnabled = false;
    float hoverboardWaypointsExtraRotation = 0;
    bool useCustomHoverboardCenterPoint = false;
    Vector3 customHoverboardCenterPoint;
    bool useHoverboardJumpClamp = false;
    float hoverboardJumpForce = 500;
    float hoverboardJumpClamp = 50;
    bool resetVehicleTransformRotationAfterHoverboard = false;
    float resetVehicleTransformRotationSpeed = 10;
    bool resetVehicleTransformRotationToIdentity = false;
    bool showDebugPrint = false;

    // ---- run-time state ----
    bool driving = false;
    bool isTurnedOn = false;
    bool vehicleDestroyed = false;
    bool usingGravityControl = false;
    bool braking = false;
    bool usingImpulse = false;
    bool jumpInputPressed = false;
    Vector3 currentNormal;
    float lastTimeJump = 0;
    float currentSpeed = 0;
    bool autobrakeActive = false;
    bool usingHoverBoardWaypoint = false;
    float lastTimeReleasedFromWaypoint = 0;
    bool cameraTypeFree = true;
    bool playerMovingOn3dWorld = true;
    // The 2.5D plane runs along the world's x axis (copied from the vehicle camera).
    bool moveInXAxisOn2_5d = false;
    // Debug switches: skip the side view's turning, or only its drift correction.
    bool pauseUpdate2_5dRotationToLeftOrRightByInputDebug = false;
    bool pauseUpdate2_5dRotationToLeftOrRightDebug = false;
    Ref<Transform> currentLockedCameraTransform;
    // The side view: which way the vehicle faces, the last facing and when it last turned.
    bool rotatingVehicleIn2_5dToRight = false;
    bool rotatingVehicleIn2_5dToRLeft = false;
    Vector3 lastLookingInRightDirectionOn2_5d;
    float lastTimeRotatedToLeftOrRight = 0;
    bool ignoreToTurnOnOrOffInputActive = false;
    bool movingBackwards = false;
    float horizontalAxis = 0;
    float verticalAxis = 0;
    Vector2 axisValues;
    Vector2 rawAxisValues;
    float motorInput = 0;
    bool moving = false;
    bool usingBoost = false;
    float boostInput = 1;
    bool touchPlatform = false;
    Ref<vehicleHUDManager> mainVehicleHUDManager;
    // The vehicle camera and gravity control; when left empty, the rider system's camera and
    // the gravity control on this object are used.
    Ref<vehicleCameraController> mainVehicleCameraController;
    Ref<vehicleGravityControl> mainVehicleGravityControl;
    Ref<Rigidbody> mainRigidbody;
    Ref<IKDrivingSystem> mainIKDrivingSystem;
    Ref<inputActionManager> mainInputActionManager;
    bool changingGear = false;
    Ref<hoverBoardWayPoints> wayPointsManager;
    bool resetVehicleTransformRotationInProcess = false;
    float lastTimeImpulseUsed = 0;
    // The camera's look direction in the vehicle's space, for the camera steer.
    Vector3 localLook;
    float steering = 0;

    void awake() override;

    // ---- overridable operations, in the order the kinds replace them ----
    virtual void InitializeAudioElements() {}
    virtual void vehicleUpdate();
    virtual void updateMovingState() { moving = verticalAxis != 0; }
    // The state hub tells the kind of every collision it accepts.
    virtual void setCollisionDetected(const engine::Collision& collision) {}
    virtual void startBrakeVehicleToStopCompletely() {}
    virtual void endBrakeVehicleToStopCompletely() {}
    virtual void changeVehicleState();
    virtual void passengerGettingOnOff() {}
    virtual void checkVehicleStateOnPassengerGettingOnOrOff(bool state) {}
    virtual void fixDestroyedVehicle();
    virtual void disableVehicle();
    virtual float getCurrentSpeed() { return 100; }
    const engine::MessageTable* messageTable() const override;
    virtual void inputJump();
    virtual void inputHoldOrReleaseJump(bool holdingButton);
    virtual void inputHoldOrReleaseTurbo(bool holdingButton);
    virtual void inputSetTurnOnState();
    virtual void inputHorn();
    virtual void inputHoldOrReleaseBrake(bool holdingButton);
    virtual bool isBrakeActive();
    virtual void pressHorn();
    virtual void setEngineOnOrOffState();
    virtual void turnOnOrOff(bool state, bool previouslyTurnedOn);
    virtual void setTurnOnState() {}
    virtual void setTurnOffState(bool previouslyTurnedOn);
    virtual void changeGravityControlUse(bool state);
    virtual void setNormal(Vector3 normalValue) { currentNormal = normalValue; }
    virtual Vector3 getNormal() { return currentNormal; }
    virtual void usingBoosting() {}
    // Whether the vehicle's own gravity pulls it (false without a gravity component).
    virtual bool isUseOfGravityActive();
    virtual bool isDrivingActive() { return driving; }
    // The gravity component's up (the world's up without one).
    virtual Vector3 getCurrentNormal();
    // Camera hand-overs the state hub forwards; kinds that follow the camera use them.
    virtual void setNewMainCameraTransform(Transform* newTransform) {}
    virtual void setNewPlayerCameraTransform(Transform* newTransform) {}
    virtual void setUseForwardDirectionForCameraDirectionState(bool state) {}
    virtual void setUseRightDirectionForCameraDirectionState(bool state) {}
    virtual void setAddExtraRotationPausedState(bool state) {}
    virtual void activateAutoBrakeOnGetOff();
    virtual void checkAutoBrakeOnGetOffState();
    virtual bool isVehicleOnGround() { return false; }
    // ---- the side view (vehicleControllerSideView.cpp) ----
    // Holds the vehicle on the locked side view's plane and turns it to face the view's right
    // or left with the stick, correcting its yaw drift.
    void update2_5DState();
    Vector3 getLastLookingInRightDirectionOn2_5d() const;
    // ---- waypoint rails (vehicleControllerRails.cpp) ----
    virtual bool canUseHoverboardWaypoints() { return useHoverboardWaypointsEnabled; }
    virtual bool isUsingHoverBoardWaypoint() { return usingHoverBoardWaypoint; }
    virtual float getLastTimeReleasedFromWaypoint() { return lastTimeReleasedFromWaypoint; }
    virtual void receiveWayPoints(hoverBoardWayPoints* wayPoints);
    // The vehicle-side switch of rail mode: kinematic and without its own gravity on the rail.
    virtual void enterOrExitFromWayPoint(bool state);

    // ---- plain queries ----
    bool isMovingBackwards();
    // The vehicle camera's view kind: free or locked, in the 3D world or on a 2.5D plane, and
    // whether the plane runs along the world's x axis, copied from the vehicle camera.
    void checkCameraType();
    // The same with the view kind handed in by the caller (the plane's axis still comes from
    // the vehicle camera).
    void checkCameraType(bool free, bool on3dWorld);
    bool isPlayerUsingInput() const { return rawAxisValues.x != 0 || rawAxisValues.y != 0; }
    bool isCameraTypeFree() const { return cameraTypeFree; }
    bool isPlayerMovingOn3dWorld() const { return playerMovingOn3dWorld; }
    bool isMoveInXAxisOn2_5d() const { return moveInXAxisOn2_5d; }
    Vector2 getPlayerMouseAxis() const;
    // Steers after the camera: the look direction in the vehicle's space gives the lock, full
    // lock when the camera looks behind, the other way while reversing. The hoverboard and
    // hovercraft have their own.
    virtual void updateCameraSteerState();
    float getHorizontalAxis() const { return horizontalAxis; }
    float getVerticalAxis() const { return verticalAxis; }
    Vector2 getPlayerMovementAxis() const;
    void setIgnoreToTurnOnOrOffInputActiveState(bool state) {
        ignoreToTurnOnOrOffInputActive = state;
    }
    // The sound helper of every kind: the element's source gets the minimum distance, volume and
    // looping, fully 3D, then the sound plays on the vehicle's object or stops.
    void setAudioState(Trelvik::Audio::AudioElement& element, float minDistance, float volume,
                       bool loop, bool play, bool stop);
    // Takes the hub, vehicle camera, gravity control, rider system and router found on the
    // vehicle object or its children, and the rigid body on the hub's object.
    void getVehicleComponents(SceneObject* mainVehicleObject);
    vehicleCameraController* getVehicleCamera() const;
    vehicleGravityControl* getVehicleGravity() const;

    // Puts the vehicle on the stored rail or takes it off; `automatic` gives the rail's end push.
    void pickOrReleaseHoverboardVehicle(bool state, bool automatic);
    void activeHoverboardMovement();
    void stopMoveThroughWayPointsCoroutine();
    void resetVehicleTransformRotation();
    void stopRotateVehicleCoroutine();
    // The jump off a rail: released without the end push, then pushed up and ahead.
    void jumpOffHoverboardWaypoint();

  protected:
    // Boost ends: camera effects off, the kinds told, no multiplier.
    void endBoost();
    void endBoost(vehicleCameraController* camera);
    // The vehicle camera's boost pull-back and shake, on or off, with the boost settings.
    void setCameraBoost(bool state);
    // The same on the camera a kind uses (none: nothing to do).
    void setCameraBoost(vehicleCameraController* camera, bool state);
    // The turbo held or released, with the camera a kind uses: held, the boost and the camera's
    // effects start; released, the boost ends.
    void setBoostState(vehicleCameraController* camera, bool state);
    // The crash sounds' elements: one a clip, each played on `source`.
    static std::vector<Trelvik::Audio::AudioElement> crashAudioElementsOf(
        const std::vector<Ref<AudioClip>>& clips, const Ref<AudioSource>& source);
    // Plays each boost effect while boosting (switched on and looping); off boost, the playing
    // ones stop looping and run out.
    static void updateBoostParticles(std::vector<Ref<engine::ParticleSystem>>& particles,
                                     bool boosting);
    // The boost effects under `holder` (none without one), switched off until a boost.
    static void gatherBoostParticles(SceneObject* holder,
                                     std::vector<Ref<engine::ParticleSystem>>& particles);
    // A crash sound at random from `crashes` for a collision harder than `forceLimit`, unless it
    // is with the player.
    void playCrashSound(const engine::Collision& collision,
                        std::vector<Trelvik::Audio::AudioElement>& crashes, float forceLimit);
    // The hover kinds' camera steer: the look direction in the vehicle's space gives the lock,
    // full lock when the camera looks behind, none below `minSteerInput`.
    void steerAfterCameraOutsideDeadZone(float minSteerInput);
    // The hover kinds' jump: on the ground, an impulse along the normal of the jump power times
    // the mass, the jump input held for half a second in `jumpHold`; on a rail, the jump off it.
    void hoverJump(bool onGround, engine::TaskHandle& jumpHold);
    // Holds the jump input for half a second, a hold under way starting over.
    void holdJumpInput(engine::TaskHandle& jumpHold);
    // Turns the vehicle upright about `up`, keeping its heading, over a third of a second and
    // holds its body still meanwhile; `rotating` is true until it is done.
    engine::Task turnUprightTask(Vector3 up, bool& rotating);
    engine::Task moveThroughWayPointsCoroutine();
    engine::Task resetVehicleTransformRotationCoroutine();
    engine::TaskHandle hoverboardMovementCoroutine, rotateVehicleCoroutine;
};

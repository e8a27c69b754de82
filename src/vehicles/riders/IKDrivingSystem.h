// The rider component of a vehicle with seats: it owns the seats and the list of seated
// characters, chooses a seat for a character who wants to get on, finds a free place beside the
// vehicle to get off, seats and unseats characters (their motor paused, their body parented to
// the seat, their own collider and controls off) and ejects everybody on request or destruction.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/humanBodyBones.h"
#include "engine/core/taskHandle.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/physicsTypes.h"
#include "src/prelude.h"
#include "src/vehicles/riders/mainRiderSystem.h"

class actionSystem;
class vehicleHUDManager;
class inputActionManager;
class playerController;
class playerCamera;
class ragdollActivator;
class usingDevicesSystem;
class vehicleCameraController;
class vehicleController;
class vehicleGravityControl;
class vehicleWeaponSystem;
namespace engine {
class Task;
}

class IKDrivingSystem : public mainRiderSystem {
  public:
    // One seat.
    struct seatInfo {
        enum class getOffSide { left = 0, right = 1 };
        Ref<SceneObject> currentPassenger;
        bool seatIsFree = true;
        Ref<Transform> seatTransform;
        Ref<Transform> rightGetOffPosition;
        Ref<Transform> leftGetOffPosition;
        float getOffDistance = 0;
        getOffSide getOffPlace = getOffSide::left;
        bool checkGetOffPositionOnFrontAndRear = false;
        Ref<Transform> frontGetOffPosition;
        Ref<Transform> rearGetOffPosition;
        bool isDriverSeat = false;
        bool isPassengerAI = false;
        bool currentlyOnFirstPerson = false;
        bool useActionSystemToEnterExitSeat = false;
        // Getting on and off through animated actions: the walk to the door and the climb in,
        // the climb out, or a jump out of a moving vehicle.
        Event<> eventOnActionToEnter, eventOnActionToExit, eventToCancelActionEnterAndExit;
        Ref<actionSystem> actionSystemToEnterVehicle, actionSystemToExitVehicle,
            actionSystemToJumpOffFromVehicle;
        std::string remoteEventToCancelActionEnterExitInsideVehicle =
            "Cancel Action Enter Exit Inside Vehicle";
        std::string remoteEventToCancelActionEnterExitOutsideVehicle =
            "Cancel Action Enter Exit Outside Vehicle";
        bool cancelActionEnterExitVehicleIfSpeedTooHigh = true;
        float minSpeedToCancelActionEnterExitVehicle = 40;
        float minSpeedToJumpOffFromVehicle = 30;
        float delayToStartJumpOff = 0.5f;
        bool enterExitActionInProcess = false;
        // The seated character's grabbing-hand poses (0 = none).
        bool useGrabbingHandID = false;
        int rightGrabbingHandID = 1;
        int leftGrabbingHandID = 1;
    };
    // A hand or foot goal of a seated character, and a knee or elbow hint.
    struct IKDrivingPositions {
        std::string Name;
        engine::AvatarIKGoal limb = engine::AvatarIKGoal::LeftHand;
        Ref<Transform> position;
    };
    struct IKDrivingKneePositions {
        std::string Name;
        engine::AvatarIKHint knee = engine::AvatarIKHint::LeftKnee;
        Ref<Transform> position;
    };
    // The seat settings that the character's IK reads while it sits there.
    struct IKDrivingInformation {
        std::string Name;
        // The local scale a passenger takes while seated here (scale one again on getting off).
        bool setNewScaleOnPassenger = false;
        Vector3 newScaleOnPassenger;
        // Hands on the wheel, feet on the pedals, the head looking ahead.
        bool useIKOnVehicle = true;
        std::vector<IKDrivingPositions> IKDrivingPos;
        std::vector<IKDrivingKneePositions> IKDrivingKneePos;
        bool useSteerDirection = false;
        Ref<Transform> steerDirecion;
        bool useHeadLookDirection = false;
        Ref<Transform> headLookDirection;
        bool useHeadLookPosition = false;
        Ref<Transform> headLookPosition;
        std::string horizontalAnimatorName = "Horizontal Action";
        int horizontalAnimatorID = -1;
        seatInfo vehicleSeatInfo;
        bool adjustPassengerPositionActive = true;
        bool disableIKOnPassengerSmoothly = false;
        float currentDriveIkWeightValue = 1;
        Vector3 currentSeatShake;
        Vector3 currentAngularDirection;
        // The seated body sways with the vehicle's turns and shakes after a collision: the
        // body parent eases toward the sway at `stabilitySpeed`, the shake fades at
        // `shakeFadeSpeed`; clamps are Euler degrees (x clamps the roll, z the pitch).
        bool shakePlayerBodyOnCollision = false;
        Ref<Transform> playerBodyParent;
        Vector3 currentSeatUpRotation;
        float stabilitySpeed = 5;
        float shakeSpeed = 20;
        float shakeFadeSpeed = 3;
        Vector3 shakeForceDirectionMinClamp{-10, -10, -10};
        Vector3 shakeForceDirectionMaxClamp{10, 10, 10};
        Vector3 forceDirection{1, 1, 1};
        // The action id given to the passenger's action system once seated: its riding idle.
        bool useAnimationActionIDOnDriveIdle = false;
        int animationActionID = 666778;
        bool setSteeringWheelAnimationFromInput = false;
        float currentSteeringWheelInputValue = 0;
        // Called for any passenger of this seat, for computer-run ones, and for player-run ones.
        bool useEventOnGetOnOff = false;
        Event<> eventOnGetOn, eventOnGetOff;
        bool useEventOnGetOnOffAI = false;
        Event<> eventOnGetOnAI, eventOnGetOffAI;
        bool useEventOnGetOnOffPlayer = false;
        Event<> eventOnGetOnPlayer, eventOnGetOffPlayer;
    };
    // What a seated character was and had when it got on.
    struct passengerComponents {
        Ref<SceneObject> currentPassenger;
        Ref<playerController> playerControllerManager;
        Ref<usingDevicesSystem> usingDevicesManager;
        Ref<playerCamera> playerCameraManager;
        Ref<Rigidbody> mainRigidbody;
        // Its ragdoll, whose body colliders the vehicle ignores for a while after an ejection.
        Ref<ragdollActivator> mainRagdollActivator;
        bool passengerPhysicallyOnVehicle = false;
        bool passengerOnDriverSeat = false;
        // What the character held when it got on, drawn again when it gets off.
        bool carryingFireWeaponsPrevioulsy = false;
        bool carryingMeleeWeaponsPreviously = false;
        bool wasKinematic = false;
        Ref<Transform> originalParent;
        // Where the character's main camera hangs in its own rig, while it sits here.
        Ref<Transform> originalCameraParentTransform;
        // The running enter or exit action, and the running camera move.
        engine::TaskHandle actionSystemCoroutine;
        engine::TaskHandle moveCameraCoroutine;
        // The character's animation IDs before it got on, given back when it leaves the seat.
        int previousPlayerStatusID = 0;
        float previousIdleID = 0;
        int previousStrafeID = 0;
    };
    // Keeps the character's status, idle and strafe IDs in the record and sets them to 0 while
    // seated; puts them back (on the animator too, in that order) when it leaves.
    static void keepAnimatorIDs(passengerComponents& record);
    static void restoreAnimatorIDs(const passengerComponents& record);

    Ref<SceneObject> vehicle;
    Ref<SceneObject> vehicelCameraGameObject;
    // The transform answered to whoever places the vehicle (the vehicle's own when unset).
    bool useCustomVehicleGameObject = false;
    Ref<SceneObject> customVehicleGameObject;
    Ref<vehicleCameraController> vehicleCameraManager;
    // The local pose the main camera reaches at the end of a move into or out of the vehicle.
    Quaternion mainCameraTargetRotation = Quaternion::identity();
    Vector3 mainCameraTargetPosition;
    std::vector<IKDrivingInformation> IKVehiclePassengersList;
    bool hidePlayerFromNPCs = false;
    bool playerVisibleInVehicle = true;
    bool ejectPlayerWhenDestroyed = false;
    float ejectingPlayerForce = 0;
    // The explosion made where the vehicle stands when it is destroyed; the vehicle is its owner
    // and may be hurt by it.
    bool useExplosionForceWhenDestroyed = false;
    float explosionRadius = 0;
    float explosionForce = 0;
    float explosionDamage = 0;
    bool ignoreShield = false;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;
    bool searchClosestWeakSpot = false;
    bool useRemoteEventOnObjectsFound = false;
    std::string removeEventName;
    bool pushCharactersOnExplosion = true;
    bool applyExplosionForceToVehicles = true;
    float explosionForceToVehiclesMultiplier = 0.2f;
    bool killObjectsInRadius = false;
    engine::ForceMode forceMode = engine::ForceMode::Force;
    bool useLayerMask = false;
    engine::LayerMask layer;
    // Ejected player-run passengers float freely after the delay; the third is a one-shot
    // request from outside (the eject with free floating).
    bool activateFreeFloatingModeOnEject = false;
    float activateFreeFloatingModeOnEjectDelay = 0.5f;
    bool activateFreeFloatingModeOnEjectEnabled = false;
    // A character may take the vehicle from a computer-run driver (standing at the driver's
    // seat, when asked); the robbed driver then gets these remote events.
    bool vehicleCanBeStolen = false;
    bool checkIfStealerSelectingDriverSeat = false;
    bool useRemoteEventsOnPreviuosDriverOnSteal = false;
    std::vector<std::string> remoteEventsOnPreviuosDriverOnStealList;
    // Hide the passengers' weapon meshes while seated.
    bool hidePlayerWeaponsWhileDriving = false;
    // The touch action screen shown to the driver while driving.
    bool activateActionScreen = false;
    std::string actionScreenName;
    bool resetCameraRotationWhenGetOn = true;
    // Turn the player's camera to the vehicle's heading on getting off.
    bool resetCameraRotationWhenGetOff = false;
    bool startGameInThisVehicle = false;
    Ref<SceneObject> playerForVehicle;
    bool playerIsAlwaysDriver = true;
    bool canBeDrivenRemotely = false;
    // `canBeDrivenRemotely` as it was on the first frame, given back on every get-off.
    bool originalCanBeDrivenRemotelyValue = false;
    // The current get-on or get-off is a remote driver's.
    bool isBeingDrivenRemotely = false;
    bool checkIfPlayerStartInVehicle = false;
    // Draw again on getting off the weapons the passenger held when it got on.
    bool drawFireWeaponIfCarryingPreviously = true;
    bool drawMeleeWeaponIfCarryingPreviously = true;
    // The action id that ends the riding animation on getting off.
    int resetAnimatorDrivingStateID = 666777;
    // Called with a player-run driver getting on or off.
    bool useEventOnDriverGetOn = false;
    Event<SceneObject*> eventOnDriverGetOn;
    bool useEventOnDriverGetOff = false;
    Event<SceneObject*> eventOnDriverGetOff;
    // Called with a character entering or leaving the vehicle's interaction trigger.
    bool sendPlayersEnterExitTriggerToEvent = false;
    Event<SceneObject*> eventToSendPlayersEnterTriggerToEvent;
    Event<SceneObject*> eventToSendPlayersExitTriggerToEvent;
    // The player camera's state when the driver gets off (or its first-person view instead).
    bool setPlayerCameraStateOnGetOff = false;
    bool setPlayerCameraStateOnFirstPersonOnGetOff = false;
    std::string playerCameraStateOnGetOff;
    // Named remote events called on each passenger getting on or off.
    bool useRemoteEventsOnPassengers = false;
    std::vector<std::string> remoteEventNameListGetOn;
    std::vector<std::string> remoteEventNameListGetOff;
    Vector3 extraAngularDirectioAmount;
    // Seated bodies shake on collisions: the force scaled per axis, above a minimum when asked.
    bool addCollisionForceDirectionToPassengers = false;
    Vector3 extraCollisionForceAmount{1, 1, 1};
    bool useMinCollisionForce = false;
    float minCollisionForce = 0;
    // The vehicle camera's state on getting in: the named one (letter case ignored) and its view.
    bool setVehicleCameraStateOnGetOn = false;
    bool setVehicleCameraStateOnFirstPersonOnGetOn = false;
    std::string vehicleCameraStateOnGetOn;
    bool addAngularDirectionToPassengers = false;
    float vehicleStabilitySpeed = 1;
    bool forcePassengersToGetOffOnExternalDestroy = true;
    // The driver's overlays: the controls menu and the unlocked cursor (both pause the vehicle
    // camera and the vehicle's weapons while open).
    bool controlsMenuOpened = false;
    bool cursorUnlocked = false;
    Ref<inputActionManager> actionManager;
    Ref<vehicleHUDManager> HUDManager;
    // The vehicle's weapons and gravity component, when it has them (the state hub's when unset).
    Ref<vehicleWeaponSystem> currentVehicleWeaponSystem;
    Ref<vehicleGravityControl> vehicleGravityManager;
    Ref<Collider> mainCollider;
    bool showDebugPrint = false;

    // ---- run-time state ----
    std::vector<Ref<SceneObject>> passengerGameObjectList;
    std::vector<passengerComponents> passengerComponentsList;
    bool passengersOnVehicle = false;
    bool vehicleDestroyed = false;
    bool getDriverPosition = false;
    bool getOnlyPassengerSeatActive = false;
    Vector3 newAngularDirection;
    std::vector<Ref<SceneObject>> passengersInsideTrigger;
    // The device users of the characters that entered the interaction trigger.
    std::vector<Ref<usingDevicesSystem>> usingDevicesManagerDetectedList;
    // The running collider task after an ejection or destruction.
    engine::TaskHandle CollidersStateCoroutine;
    bool forcingPassengersToGetOffOnVehicleDestroyedActive = false;
    // Kept from the earlier declaration: the load hand-off's pending start.
    Ref<SceneObject> playerToStartGameOnThisVehicle;
    bool checkStartGameInVehiclePending = false;

    void start() override;
    void lateUpdate() override;
    void onDisable() override;
    void onDestroy() override;

    // ---- rider interface ----
    SceneObject* getVehicleCameraGameObject() override;
    vehicleGravityControl* getVehicleGravityControl() override { return vehicleGravity(); }
    SceneObject* getVehicleGameObject() override { return vehicle.get(); }
    void setTriggerToDetect(Collider* newCollider) override;
    void setPlayerVisibleInVehicleState(bool state) override { playerVisibleInVehicle = state; }
    void setResetCameraRotationWhenGetOnState(bool state) override {
        resetCameraRotationWhenGetOn = state;
    }
    void setEjectPlayerWhenDestroyedState(bool state) override { ejectPlayerWhenDestroyed = state; }
    Transform* getCustomVehicleTransform() override;

    // ---- seats (IKDrivingSystem.cpp) ----
    IKDrivingInformation* getIKVehiclePassengerInfo(SceneObject* passenger);
    int getDriverSeatPassengerIndex() const;
    int getClosestSeatToPassengerIndex(SceneObject* passenger);
    int getClosestSeatToPassengerIndexWithoutStateCheck(SceneObject* passenger);
    bool setPassengerInfo(IKDrivingInformation& seat, SceneObject* passenger);
    void setPassengerComponents(SceneObject* passenger);
    void removePassengerInfo(IKDrivingInformation& seat);
    SceneObject* getcurrentDriver();
    bool currentDriverIsAI() const;
    bool isVehicleFull() const;
    bool arePassengerSeatsFull() const;
    bool isVehicleEmpty() const { return passengerGameObjectList.empty() || !passengersOnVehicle; }
    int getVehicleSeatsAmount() const { return static_cast<int>(IKVehiclePassengersList.size()); }
    bool isPassengerAboard(SceneObject* passenger) const;
    bool isVehicleBeingDriven() const;
    void setDriverExternally(SceneObject* character);
    // Seats the character in a passenger seat, never the driver's.
    void setPassengerExternally(SceneObject* character);
    void setCanBeDrivenRemotelyState(bool state) { canBeDrivenRemotely = state; }
    void setActivateFreeFloatingModeOnEjectEnabledState(bool state) {
        activateFreeFloatingModeOnEjectEnabled = state;
    }
    // Seats a character from outside through its device user (a computer-run one through its
    // own behaviour), with the driver seat or a passenger seat asked for.
    void seatExternally(SceneObject* character, bool asDriver);
    // A computer-run driver is asked to leave the vehicle.
    void getOffFromVehicleToDriverAI();
    // A hidden passenger's extra meshes and weapon meshes (or, in first person, its body).
    static void enableOrDisablePlayerVisibleInVehicle(bool state, passengerComponents& record);
    // The driver's touch action screen.
    void checkActivateActionScreen(bool state, playerController* controller);
    bool getCanBeDrivenRemotelyValue() const { return canBeDrivenRemotely; }
    // False only for a player-run character while the vehicle is driven remotely.
    bool checkIfNotDrivenRemotely(bool isPlayer) const {
        return !(isPlayer && canBeDrivenRemotely);
    }
    const std::vector<Ref<SceneObject>>& getPassengerGameObjectList() const {
        return passengerGameObjectList;
    }
    Collider* getMainCollider() const { return mainCollider.get(); }
    vehicleHUDManager* getHUDManager() const { return HUDManager.get(); }
    void setPlayerToStartGameOnThisVehicle(SceneObject* newPlayer);
    void getOffFromVehicle();
    void updateSeatsStates();
    void setNewAngularDirection(Vector3 direction);
    // A collision's force (its direction from the vehicle's origin times the impact speed)
    // shakes the bodies of the seated passengers who are not in first person.
    void setCollisionForceDirectionToPassengers(Vector3 force);
    // The vehicle camera tells the seats whether `passenger` looks in first person.
    void setPassengerFirstPersonState(bool state, SceneObject* passenger);
    void checkTriggerInfo(Collider& col, bool isEnter);

    // ---- getting on and off (IKDrivingSystemGetOnOff.cpp) ----
    bool startOrStopVehicle(SceneObject* passenger, Transform* passengerParent, Vector3 normal,
                            Vector3 nextPlayerPos);
    // `useActionSystemToEnterExitSeat`: called at the end of an enter or exit action, which has
    // already put the character where it stands.
    bool setPassengerOnVehicleState(SceneObject* passenger, Transform* passengerParent,
                                    Vector3 normal, Vector3 nextPlayerPos,
                                    passengerComponents& record, IKDrivingInformation& seat,
                                    bool passengerIsGettingOn, bool isPlayer,
                                    bool passengerOnDriverSeat,
                                    bool useActionSystemToEnterExitSeat = false);

    // ---- placement, ejection, destruction (IKDrivingSystemGetOff.cpp) ----
    Vector3 getPassengerGetOffPosition(SceneObject* passenger);
    Vector3 getGetOffPosition(const IKDrivingInformation& seat) const;
    void ejectVehiclePassengers(bool ejectPassenger, float ejectForce);
    void ejectVehiclePassengersOnSelfDestruct(float ejectForce) {
        ejectVehiclePassengers(true, ejectForce);
    }
    void disableVehicle();
    void fixDestroyedVehicle() { vehicleDestroyed = false; }
    void forceAllPassengersToGetOffFromVehicle();
    // Removes the vehicle with its camera: both go under this component's object, which is
    // destroyed.
    void destroyVehicle();
    // A vehicle destroyed from outside puts its passengers off first when it is set to.
    void checkStateOnDestroyVehicleExternally() {
        if (forcePassengersToGetOffOnExternalDestroy) forceAllPassengersToGetOffFromVehicle();
    }
    bool isForcingPassengersToGetOffOnVehicleDestroyedActive() const {
        return forcingPassengersToGetOffOnVehicleDestroyedActive;
    }
    // Restarts the collider task: the thrown-out characters' ragdolls pass through the vehicle
    // for a second, then the wreck's pieces go to the "Default" layer. Only while active.
    void checkIgnorPassengersCollidersState(const std::vector<passengerComponents>* records);
    // The weapons and gravity component of the vehicle (scene data, or the state hub's).
    vehicleWeaponSystem* vehicleWeapons() const;
    vehicleGravityControl* vehicleGravity() const;

    // ---- camera hand-over (IKDrivingSystemCamera.cpp) ----
    // Moves the player's main camera into the vehicle camera (getting on as the driver) or
    // back into its own rig, over half a second; a passenger's camera follows the vehicle.
    void checkCameraTranslation(bool state, passengerComponents& record);
    void adjustCameraDirectly(bool state, Transform* mainCamera, playerCamera* camera,
                              bool driverSeat);
    // A passenger's rig takes its vehicle-passenger state and follows the vehicle camera while
    // seated, and its own state and target again when it gets off; a driver seen in a 2.5D view
    // follows the vehicle camera. `fullBodyVariants`: the full-body-awareness states count.
    void setPassengerCameraState(bool gettingOn, Transform* mainCamera, playerCamera* camera,
                                 bool driverSeat, bool fullBodyVariants);
    void stopCameraTranslationByPlayerCamera(playerCamera* camera);
    void setPlayerCameraDirectionWithVehicleCameraDirection(passengerComponents& record);
    // The character's camera object turns about its up axis until it faces the way the vehicle
    // faces.
    void turnCameraTowardVehicleHeading(passengerComponents& record);
    static void turnCameraTowardHeading(playerCamera* camera, const Transform& heading);
    void pauseOrPlayVehicleCamera(bool state);
    // A camera without a passenger record (control handed back from a remote-driven object):
    // its main camera moves as a driver's does.
    void checkCameraTranslationByPlayerCamera(bool state, playerCamera* camera);
    void stopCheckCameraTranslation(engine::TaskHandle& task) { stopTask(task); }
    // Puts a seated character's view back into the vehicle: the vehicle camera drives again
    // (its rotation reset) and the main camera moves onto its current camera transform.
    void setPlayerCameraParentAndPosition(Transform* mainCamera, playerCamera* camera);

    // ---- the driver's controls menu and cursor (IKDrivingSystemMenus.cpp) ----
    void openOrCloseControlsMenu(bool state);
    // The show-controls input: ignored while the driver's menus by name are paused.
    const engine::MessageTable* messageTable() const override;
    void inputOpenOrCloseControlsMenu(bool state);
    void checkDisableShowControlsMenu() {
        if (controlsMenuOpened) openOrCloseControlsMenu(false);
    }
    // Whether anything changed.
    bool setUnlockCursorState(bool state);
    void setCameraAndWeaponsPauseState(bool state);
    // The seated driver's record, or none.
    passengerComponents* getDriverComponents();

  private:
    // The enter or exit action of one character (IKDrivingSystemActions.cpp).
    engine::Task enterExitActionTask(Ref<SceneObject> passenger, Ref<Transform> passengerParent,
                                     Vector3 normal, Vector3 nextPlayerPos, int seatIndex,
                                     bool gettingOn, bool isPlayer, bool driverSeat);
    bool actionAllowed(const IKDrivingInformation& seat, const passengerComponents& record,
                       bool gettingOn) const;
    // What the vehicle's gravity component decided on the get-off, for the placement after
    // the camera step.
    enum class getOffGravityCase {
        noVehicleGravity,
        keepGravity,
        keepGravityVehicleOnSurface,
        vehicleBackToRegularGravity,
        nothingMore
    };
    // The first gravity step of a get-off; `normal` becomes the regular gravity when the
    // vehicle gives up its surface.
    getOffGravityCase setPassengerGravityOnGetOff(SceneObject* passenger, Vector3& normal,
                                                  vehicleController* vehicleKind);
    void placePassengerAfterGravityOnGetOff(getOffGravityCase gravityCase, SceneObject* passenger,
                                            const IKDrivingInformation& seat, playerCamera* camera);
    // Hidden passengers' bodies and hidden weapons while seated.
    void setVisibilityInVehicle(bool gettingOn, SceneObject* passenger,
                                passengerComponents& record);
    void drawWeaponsCarriedBefore(SceneObject* passenger, const passengerComponents& record);
    // The driver's camera state on getting off, or its first-person view instead.
    void setPlayerCameraStateForGetOff(playerCamera& camera);
    engine::Task cameraMoveTask(bool state, Ref<Transform> mainCamera, Ref<playerCamera> camera,
                                bool driverSeat);
    // The camera move under way, kept until it ends: a vehicle switched off while it runs (a
    // ball hidden as its rider steps out) ends it at once, which hands the camera back.
    struct PendingCameraMove {
        bool active = false;
        bool state = false;
        bool driverSeat = false;
        Ref<Transform> lens;
        Ref<playerCamera> camera;
        engine::TaskHandle task;
    } pendingCameraMove;
    void finishPendingCameraMove();
    // Whether a sphere cast from the seat to a get-off point meets anything but the vehicle.
    // With `showDebugPrint`, each obstacle is printed, then `obstacleMessage` once.
    bool getOffSideIsFree(const Transform& seat, Vector3 point, Vector3 direction,
                          const char* obstacleMessage) const;
    Vector3 groundedGetOffPoint(const IKDrivingInformation& seat, Vector3 point) const;
    Vector3 searchGetOffPlace(IKDrivingInformation& seat);
    // The collider task; `records` empty and `withList` false = started without a list.
    engine::Task collidersStateTask(std::vector<passengerComponents> records, bool withList);
    // The explosion of a destroyed vehicle.
    void explodeDestroyedVehicle();
};

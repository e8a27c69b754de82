// The lighter rider component, for things a character mounts without a vehicle state hub: mounts
// and other rideable objects, and objects the character then controls through the object
// override. It keeps the seat and passenger records of the seated rider system and the same
// get-on and get-off design (a free side to get off, the body parented to the seat, its collider
// off and its body kinematic), without a vehicle camera, vehicle HUD, remote driving or
// destruction; it keeps its own driven state and its own current rider.
#pragma once

#include <string>
#include <vector>

#include "engine/core/taskHandle.h"
#include "src/prelude.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "src/vehicles/riders/mainRiderSystem.h"

class inputActionManager;
class objectToOverrideSystem;
namespace engine {
class Task;
}

class QRNSimpleRiderSystem : public mainRiderSystem {
  public:
    using IKDrivingInformation = IKDrivingSystem::IKDrivingInformation;
    using passengerComponents = IKDrivingSystem::passengerComponents;

    std::string vehicleName;
    bool playerIsAlwaysDriver = true;
    float vehicleRadius = 3;
    bool playerVisibleInVehicle = true;
    bool resetCameraRotationWhenGetOff = false;
    int resetAnimatorDrivingStateID = 666777;
    int obstacleLayer = 0;
    bool checkIfDriverIsOnGroundOnGetOff = false;
    bool hidePlayerWeaponsWhileDriving = false;
    bool drawFireWeaponIfCarryingPreviously = true;
    bool drawMeleeWeaponIfCarryingPreviously = true;
    bool disablePlayerHUDEnabled = true;
    Ref<SceneObject> vehicleGameObject;
    Ref<Transform> passengerParent;
    Ref<SceneObject> customVehicleGameObject;
    bool startGameInThisVehicle = false;
    bool setCurrentPlayerManually = false;
    bool searchPlayerOnSceneIfNotAssigned = true;
    Ref<SceneObject> playerForVehicle;
    IKDrivingInformation IKRiderInfo;
    std::vector<IKDrivingInformation> IKVehiclePassengersList;
    bool objectUseOverrideSystem = false;
    Ref<objectToOverrideSystem> mainObjectToOverrideSystem;
    bool changeDriverGravityWhenGetsOff = true;
    Vector3 regularGravity{0, 1, 0};
    Vector3 currentNormal{0, 1, 0};
    float minAngleDifferenceToRegularGravityToChangeWhenGetOff = 40;
    bool checkVehicleUpDirectionForGravityOnGetOff = false;
    bool showDebugPrint = false;

    // ---- run-time state ----
    bool riderActive = false;
    Ref<SceneObject> currentRiderGameObject;
    bool isBeingDriven = false;
    bool passengerIsGettingOn = false;
    std::vector<Ref<SceneObject>> passengerGameObjectList;
    std::vector<passengerComponents> passengerComponentsList;

    bool useEventOnDriverGetOn = false;
    Event<SceneObject*> eventOnDriverGetOn;
    bool useEventOnDriverGetOff = false;
    Event<SceneObject*> eventOnDriverGetOff;
    bool useEventOnStartGame = false;
    float delayToActivateEventsOnStart = 0;
    Event<> eventOnStartGame;
    bool useRemoteEventsOnPassengers = false;
    std::vector<std::string> remoteEventNameListGetOn;
    std::vector<std::string> remoteEventNameListGetOff;
    Ref<inputActionManager> mainInputActionManager;
    Ref<Rigidbody> mainVehicleRigidbody;
    // The driver's record, by the character it belongs to (records move inside their list).
    Ref<SceneObject> currentPassengerDriverComponents;
    bool checkIfPlayerStartInVehicle = false;
    bool playerAssignedProperly = false;
    Vector3 customPassengerPosition;
    bool enteringOnVehicleFromDistance = false;
    bool getDriverPosition = false;
    bool getOnlyPassengerSeatActive = false;

    void start() override;
    void lateUpdate() override;
    const engine::MessageTable* messageTable() const override;

    // ---- rider interface ----
    SceneObject* getVehicleGameObject() override { return vehicleGameObject.get(); }
    void setPlayerVisibleInVehicleState(bool state) override { playerVisibleInVehicle = state; }
    Transform* getCustomVehicleTransform() override;
    void setEnteringOnVehicleFromDistanceState(bool state) override {
        enteringOnVehicleFromDistance = state;
    }
    void setCurrentPassenger(SceneObject* passenger) override {
        currentRiderGameObject = passenger;
    }

    // ---- mounting and dismounting ----
    // The device message: only a mount for more than one rider answers it.
    void activateDevice();
    // The devices user names itself before it uses the mount (again only for several riders).
    void setCurrentUser(SceneObject* user);
    void addOrRemovePassengerToVehicle();
    // Mounts (true) or dismounts (false) the current rider; a mount without a rider finds the
    // scene's player first and mounts it on the next call.
    void setRiderState(bool state);
    void startOrStopVehicle(bool state = true);
    void startOrStopObjectToOverride(bool state = true);
    void setDriverExternally(SceneObject* character);
    void setPassengerExternally(SceneObject* character);
    void setPlayerToStartGameOnThisVehicle(SceneObject* newPlayer);
    void stopDriveVehicleExternally();
    void getOffFromVehicle();
    void inputGetOffFromVehicle() {
        if (isBeingDriven) getOffFromVehicle();
    }
    // The driver is put off 3 m above the seat parent; killing it does the same, then kills it.
    void ejectCharacterFromVehicle();
    void killCharacterOnVehicle();
    void checkDriverHeadMeshOnCameraViewChange(bool isFirstPersonCamera);

    // ---- queries ----
    SceneObject* getCurrentDriver();
    bool isVehicleFull() const {
        return passengerGameObjectList.size() == IKVehiclePassengersList.size();
    }
    bool isBeingDrivenActive() const { return isBeingDriven; }
    const std::string& getVehicleName() const { return vehicleName; }
    float getVehicleRadius() const { return vehicleRadius; }
    // A setter, whatever its name says.
    void getRiderGameObject(SceneObject* character) { currentRiderGameObject = character; }
    void setChangeDriverGravityWhenGetsOffState(bool state) {
        changeDriverGravityWhenGetsOff = state;
    }
    void setCurrentNormal(Vector3 normal) { currentNormal = normal; }
    bool isPassengerAboard(SceneObject* passenger) const;

    // ---- seats ----
    IKDrivingInformation* getIKVehiclePassengerInfo(SceneObject* passenger);
    int getDriverSeatPassengerIndex() const;
    int getClosestSeatToPassengerIndex(SceneObject* passenger);
    bool setPassengerInfo(IKDrivingInformation& seat, SceneObject* passenger);
    void setPassengerComponents(SceneObject* passenger);
    void removePassengerInfo(IKDrivingInformation& seat);
    Vector3 getGetOffPosition(const IKDrivingInformation& seat) const;
    // Where `passenger` gets off, (0, 0, 0) for a rider just given a seat, (-1, -1, -1) when
    // there is nothing to do.
    Vector3 getPassengerGetOffPosition(SceneObject* passenger);

    // ---- the mount state of one rider (QRNSimpleRiderSystemMount.cpp) ----
    void setPassengerOnVehicleState(SceneObject* passenger, Vector3 nextPlayerPos,
                                    passengerComponents& record, IKDrivingInformation& seat,
                                    bool gettingOn, bool isPlayer, bool onDriverSeat,
                                    bool useActionSystemToEnterExitSeat = false);
    // The rider's gravity on getting off a mount that walks on walls.
    void checkRiderGravityOnGetOff(SceneObject* rider);

  private:
    // What each rider held when it got on, drawn again when it gets off.
    struct weaponsCarriedOnGetOn {
        Ref<SceneObject> rider;
        bool fireWeapons = false;
        bool meleeWeapons = false;
    };
    std::vector<weaponsCarriedOnGetOn> weaponsCarriedOnGetOn_;
    weaponsCarriedOnGetOn* weaponsCarriedBy(SceneObject* rider);
    void keepWeaponsCarried(SceneObject* rider);
    // Getting on with melee weapons: a thrown weapon may drop, and grab mode ends while they
    // are still in use.
    void handleMeleeWeaponsOnGetOn(SceneObject* rider);
    void drawWeaponsCarriedBefore(SceneObject* rider);
    // The enter or exit action of one rider (QRNSimpleRiderSystemActions.cpp).
    engine::Task enterExitActionTask(Ref<SceneObject> passenger, Vector3 nextPlayerPos,
                                     int seatIndex, bool gettingOn, bool isPlayer,
                                     bool driverSeat);
    passengerComponents* recordOf(SceneObject* passenger);
    passengerComponents* driverRecord() { return recordOf(currentPassengerDriverComponents.get()); }
    bool sideIsFree(const Transform& seat, Vector3 point, Vector3 direction) const;
    Vector3 searchGetOffPlace(IKDrivingInformation& seat);
    void useMountAsDevice(SceneObject* character, bool asDriver);
    void runStartCheck();
};

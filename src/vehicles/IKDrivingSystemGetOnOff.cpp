// Getting on and off: the seat flips at once, then the character is seated (motor paused, body
// parented to the seat, its own collider off and its body kinematic) or stood at its get-off
// place with everything switched back on.
#include "engine/animation/animator.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "src/ai/senses/footStepManager.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/IKSystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/playerController.h"
#include "src/combat/health.h"
#include "src/combat/playerWeaponsManager.h"
#include "src/core/physics/vehiclePassengerUnderwater.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/inputActionManager.h"
#include "src/input/playerInputManager.h"
#include "src/ui/menuPause.h"
#include "src/vehicles/IKDrivingSystem.h"
#include "src/vehicles/playerHUDManager.h"
#include "src/vehicles/regularVehicleOnWater.h"
#include "src/vehicles/vehicleController.h"
#include "src/vehicles/vehicleHUDManager.h"

bool IKDrivingSystem::startOrStopVehicle(SceneObject* passenger, Transform* passengerParent,
                                         Vector3 normal, Vector3 nextPlayerPos) {
    if (passengerGameObjectList.empty() || !passenger) return false;
    IKDrivingInformation* seat = getIKVehiclePassengerInfo(passenger);
    if (!seat) return false;
    passengerComponents* record = nullptr;
    for (std::size_t i = 0; i < passengerGameObjectList.size(); ++i)
        if (passengerGameObjectList[i].get() == passenger) record = &passengerComponentsList[i];
    if (!record) return false;

    const bool gettingOn = seat->vehicleSeatInfo.seatIsFree;
    seat->vehicleSeatInfo.seatIsFree = !seat->vehicleSeatInfo.seatIsFree;
    seat->adjustPassengerPositionActive = true;
    seat->disableIKOnPassengerSmoothly = false;
    seat->currentDriveIkWeightValue = 1;
    const bool driverSeat = seat->vehicleSeatInfo.isDriverSeat;
    record->passengerOnDriverSeat = driverSeat;
    const playerController* controller = record->playerControllerManager.get();
    const bool isPlayer = !controller || !controller->usedByAI;
    seat->vehicleSeatInfo.isPassengerAI = !isPlayer;
    if (controller) {
        auto* motor = record->playerControllerManager.get();
        motor->setActionToGetOnVehicleActiveState(false);
        motor->setActionToGetOffFromVehicleActiveState(false);
    }
    // A player who takes a passenger seat closes the driver's controls menu.
    if (isPlayer && !driverSeat) checkDisableShowControlsMenu();
    vehicleHUDManager* hub = HUDManager.get();
    vehicleController* vehicleKind = hub ? hub->mainVehicleController.get() : nullptr;
    stopTask(record->actionSystemCoroutine);
    if (!actionAllowed(*seat, *record, gettingOn)) {
        // Getting off removes the record from the list: it works on a copy then.
        passengerComponents copy = *record;
        setPassengerOnVehicleState(passenger, passengerParent, normal, nextPlayerPos,
                                   gettingOn ? *record : copy, *seat, gettingOn, isPlayer,
                                   driverSeat);
        if (vehicleKind) vehicleKind->checkVehicleStateOnPassengerGettingOnOrOff(gettingOn);
        return driverSeat;
    }
    if (vehicleKind) vehicleKind->checkVehicleStateOnPassengerGettingOnOrOff(gettingOn);
    // Through the enter or exit action: a get-on leaves the driven state to the action's end.
    if (gettingOn && hub) hub->setIgnoreSettingPassengerStateActiveState(true);
    const bool inProcess = seat->vehicleSeatInfo.enterExitActionInProcess;
    const int seatIndex = static_cast<int>(seat - IKVehiclePassengersList.data());
    engine::TaskHandle task =
        startTask(enterExitActionTask(passenger, passengerParent, normal, nextPlayerPos, seatIndex,
                                      gettingOn, isPlayer, driverSeat));
    // The task's first run may already have taken the character out of the lists (an entering
    // given up at once), which moves or drops its record.
    for (std::size_t i = 0; i < passengerGameObjectList.size(); ++i)
        if (passengerGameObjectList[i].get() == passenger)
            passengerComponentsList[i].actionSystemCoroutine = task;
    return gettingOn || inProcess ? false : driverSeat;
}

bool IKDrivingSystem::setPassengerOnVehicleState(
    SceneObject* passenger, Transform* passengerParent, Vector3 normal, Vector3 nextPlayerPos,
    passengerComponents& record, IKDrivingInformation& seat, bool passengerIsGettingOn,
    bool isPlayer, bool passengerOnDriverSeat, bool useActionSystemToEnterExitSeat) {
    const bool G = passengerIsGettingOn;
    vehicleHUDManager* hub = HUDManager.get();
    playerController* controller = record.playerControllerManager.get();
    // A driver leaving with the controls menu open closes it first (it needs the driver seated).
    if (!G && passengerOnDriverSeat) checkDisableShowControlsMenu();
    if (controller) {
        controller->setDrivingState(G, vehicle.get(), hub ? hub->vehicleName : std::string());
        // The motor is paused while seated: the seat carries the body.
        controller->setEnabled(!G);
        controller->setUsingDeviceState(G);
    }
    // The seated body's hands and feet follow the seat's IK goals.
    if (IKSystem* ik = passenger->getComponent<IKSystem>()) ik->setDrivingState(G, &seat, this);
    // The seated pose: the animator's "Driving" state, where its controller declares one.
    engine::Animator* animator = controller ? controller->animator.get() : nullptr;
    if (!animator) animator = passenger->getComponent<engine::Animator>();
    if (animator) {
        static const int drivingHash = engine::Animator::stringToHash("Driving");
        if (animator->parameters().find(drivingHash)) animator->setBool(drivingHash, G);
    }
    record.passengerPhysicallyOnVehicle = true;
    if (Collider* body = controller ? controller->mainCollider.get() : nullptr)
        body->setEnabled(!G);
    else if (Collider* own = passenger->getComponent<Collider>())
        own->setEnabled(!G);
    if (Rigidbody* rb = record.mainRigidbody.get()) {
        rb->setIsKinematic(G);
        if (!G) rb->setVelocity(Vector3());
    }
    // The character's own systems while seated: the pause menu knows it uses a device, no
    // footsteps, no health bar, the health component knows it drives, the head bob stops.
    const bool R = isPlayer && canBeDrivenRemotely;
    if (auto* registry = passenger->getComponent<playerComponentsManager>()) {
        if (isPlayer)
            if (menuPause* pause = registry->getPauseManager()) pause->usingDeviceState(G);
        if (footStepManager* steps = registry->getFootStepManager())
            steps->enableOrDisableFootStepsComponents(!G);
        if (health* life = registry->getHealth()) {
            life->setSliderVisibleState(!G);
            life->driving = G;
            life->drivingRemotely = R;
        }
    }
    if (playerCamera* camera = record.playerCameraManager.get()) {
        if (G) {
            camera->playOrPauseHeadBob(false);
            camera->stopAllHeadbobMovements();
        } else {
            camera->pauseHeadBodWithDelay(0.5f);
            camera->playOrPauseHeadBob(true);
        }
    }
    if (setNewScaleOnPassenger)
        passenger->transform().setLocalScale(G ? newScaleOnPassenger : Vector3(1, 1, 1));
    // Only a player on the driver seat drives the vehicle's router.
    if (isPlayer && passengerOnDriverSeat)
        if (inputActionManager* router = actionManager.get())
            router->enableOrDisableInput(G, passenger);

    Transform& body = passenger->transform();
    if (G) {
        Transform* parent = passengerParent;
        if (!parent && seat.vehicleSeatInfo.seatTransform)
            parent = seat.vehicleSeatInfo.seatTransform.get();
        body.setParent(parent, false);
        body.setLocalPosition(Vector3());
        body.setLocalRotation(Quaternion::identity());
        if (const Transform* at = seat.vehicleSeatInfo.seatTransform.get())
            body.setPositionAndRotation(at->position(), at->rotation());
    } else {
        body.setParent(nullptr, true);
        // The exit action has put the character down already.
        if (!useActionSystemToEnterExitSeat) body.setPosition(nextPlayerPos);
        // Stand upright, facing the way the vehicle faces.
        Vector3 heading = vehicle ? vehicle->transform().forward() : body.forward();
        heading = heading - normal * Vector3::dot(heading, normal);
        if (heading.sqrMagnitude() > 1e-6f)
            body.setRotation(Quaternion::lookRotation(heading, normal));
    }
    // The player's HUD: hidden while seated when the hub says so; a driver's vehicle HUD shows
    // this vehicle's bars.
    auto* components = isPlayer ? passenger->getComponent<playerComponentsManager>() : nullptr;
    if (playerHUDManager* HUD = components ? components->getPlayerHUDManager() : nullptr;
        HUD && hub) {
        if (hub->disablePlayerHUDEnabled) HUD->enableOrDisableHUD(!G);
        if (passengerOnDriverSeat && hub->showVehicleHUD) {
            HUD->enableOrDisableVehicleHUD(G);
            hub->getHUDBars(HUD, HUD->getHudElements(), G);
        }
        if (passengerOnDriverSeat) checkActivateActionScreen(G, controller);
        // The controls menu lists this vehicle's keys; the HUD knows the vehicle it is in.
        if (G)
            if (inputActionManager* router = actionManager.get()) HUD->setControlList(*router);
        HUD->setCurrentVehicleHUD(G ? vehicle.get() : nullptr);
    }
    handOverCamera(passenger, record, G, isPlayer, passengerOnDriverSeat);
    // Hidden passengers: the body while seated, and the weapons when asked.
    if (!playerVisibleInVehicle) {
        if (controller) controller->setCharacterMeshGameObjectState(!G);
        enableOrDisablePlayerVisibleInVehicle(G, record);
    }
    if (hidePlayerWeaponsWhileDriving)
        if (auto* registry = passenger->getComponent<playerComponentsManager>())
            if (playerWeaponsManager* weapons = registry->getPlayerWeaponsManager())
                weapons->enableOrDisableWeaponsMesh(!G);
    // The devices user: while seated it lists only the vehicle, so the same use key that got
    // the character on gets it off again.
    if (usingDevicesSystem* devices = record.usingDevicesManager.get()) {
        if (G) {
            devices->setCurrentVehicle(vehicle.get());
            devices->clearDeviceListButOne(vehicle.get());
        }
        devices->setDrivingState(G);
        devices->setUseDeviceButtonEnabledState(true);
    }
    // Off: the seat leaves the lists once the devices user no longer drives.
    if (!G) removePassengerInfo(seat);
    // Onto a vehicle that is sinking: the character goes under with it.
    if (G && vehicle)
        if (auto* water = vehicle->getComponent<regularVehicleOnWater>())
            water->checkVehiclePassengersState();
    // Out of a vehicle under water: the character's underwater state ends, without its events.
    if (!G)
        if (auto* registry = passenger->getComponent<playerComponentsManager>())
            if (vehiclePassengerUnderwater* underwater = registry->getVehiclePassengerUnderwater())
                underwater->disableVehiclePassengerUnderwaterStateWithoutCallingEvents();
    return passengerOnDriverSeat;
}

void IKDrivingSystem::enableOrDisablePlayerVisibleInVehicle(bool state, passengerComponents& record) {
    playerController* controller = record.playerControllerManager.get();
    if (!controller) return;
    const playerCamera* camera = record.playerCameraManager.get();
    if (camera && camera->isFirstPersonActive()) {
        if (state) controller->setCharacterMeshGameObjectState(false);
        return;
    }
    controller->setCharacterMeshesListToDisableOnEventState(!state);
    if (SceneObject* passenger = record.currentPassenger.get())
        if (auto* registry = passenger->getComponent<playerComponentsManager>())
            if (playerWeaponsManager* weapons = registry->getPlayerWeaponsManager())
                weapons->enableOrDisableWeaponsMesh(!state);
}

void IKDrivingSystem::checkActivateActionScreen(bool state, playerController* controller) {
    if (!activateActionScreen || !controller) return;
    if (auto* registry = controller->sceneObject().getComponent<playerComponentsManager>())
        if (playerInputManager* input = registry->getPlayerInputManager())
            input->enableOrDisableActionScreen(actionScreenName, state);
}

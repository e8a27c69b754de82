/*
 * Keeps the record of who sits where in a vehicle and who stands in its trigger, and carries
 * seating requests from outside to the character's own components. Each passenger has a seat entry
 * plus one entry in each of two parallel lists, where the same index means the same character;
 * setPassengerInfo adds to both and removePassengerInfo takes from both. Animator IDs are saved on
 * the way in and put back on the way out. While the vehicle is driven, per-seat lean and steering
 * values are refreshed from shared state, and seated bodies are posed again late in the frame.
 */
#include "src/vehicles/riders/IKDrivingSystem.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/inputActionManager.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/manager/vehicleHUDManager.h"

void IKDrivingSystem::start() {
    if (inputActionManager* router = actionManager.get()) router->setInputManager();
    originalCanBeDrivenRemotelyValue = canBeDrivenRemotely;
    // The load hand-off seats the player once the vehicle has had its first frame; a request
    // made before the check runs is still seen.
    startTask([](IKDrivingSystem* self) -> engine::Task {
        // The component comes in as a parameter, not a capture: a coroutine keeps its parameters
        // while it is suspended, but the lambda object that would hold a capture is gone by then.
        co_await engine::waitForSeconds(0.01f);
        // A flag that is already true ends the task with nobody seated, which is why
        // setPlayerToStartGameOnThisVehicle sets it back to false.
        if (self->checkIfPlayerStartInVehicle) co_return;
        if (self->startGameInThisVehicle) {
            if (SceneObject* player = self->playerForVehicle.get())
                self->setDriverExternally(player);
            else
                engine::Debug::log(
                    "Warning: assign the player to drive this car in the field Player For Vehicle "
                    "in IK Driving System inspector",
                    self);
        }
        self->checkIfPlayerStartInVehicle = true;
    }(this));
}

// Until the character IK keeps seated bodies on their seats, the rider does: after the frame's
// physics and updates, every seated character is put back on its seat's pose (its body is
// kinematic, so the physics step does not carry it along with the vehicle).
void IKDrivingSystem::lateUpdate() {
    for (IKDrivingInformation& seat : IKVehiclePassengersList) {
        SceneObject* passenger = seat.vehicleSeatInfo.currentPassenger.get();
        const Transform* at = seat.vehicleSeatInfo.seatTransform.get();
        if (!passenger || !at || seat.vehicleSeatInfo.seatIsFree ||
            !seat.adjustPassengerPositionActive)
            continue;
        // A character whose enter action still walks it to the door is not held on the seat.
        bool seated = false;
        // The index found in the object list is used directly in the component list, which relies
        // on both lists being filled and erased together.
        for (std::size_t i = 0; i < passengerGameObjectList.size(); ++i)
            if (passengerGameObjectList[i].get() == passenger)
                seated = passengerComponentsList[i].passengerPhysicallyOnVehicle;
        if (!seated) continue;
        passenger->transform().setPositionAndRotation(at->position(), at->rotation());
    }
}

void IKDrivingSystem::setPlayerToStartGameOnThisVehicle(SceneObject* newPlayer) {
    playerForVehicle = newPlayer;
    playerToStartGameOnThisVehicle = newPlayer;
    startGameInThisVehicle = true;
    checkIfPlayerStartInVehicle = false;
    checkStartGameInVehiclePending = false;
}

Transform* IKDrivingSystem::getCustomVehicleTransform() {
    SceneObject* root = useCustomVehicleGameObject && customVehicleGameObject
                            ? customVehicleGameObject.get()
                            : vehicle.get();
    return root ? &root->transform() : nullptr;
}

SceneObject* IKDrivingSystem::getVehicleCameraGameObject() {
    // The camera controller's object; the camera object of the scene data without one.
    if (vehicleCameraController* camera = vehicleCameraManager.get()) return &camera->sceneObject();
    return vehicelCameraGameObject.get();
}

void IKDrivingSystem::setTriggerToDetect(Collider* newCollider) {
    if (vehicleHUDManager* hub = HUDManager.get(); hub && newCollider)
        hub->checkTriggerInfo(*newCollider, true);
}

// The result points into the seat list, so it holds only until that list is resized. The null test
// matters because an empty seat also has a null passenger and would otherwise match.
IKDrivingSystem::IKDrivingInformation* IKDrivingSystem::getIKVehiclePassengerInfo(
    SceneObject* passenger) {
    for (IKDrivingInformation& seat : IKVehiclePassengersList)
        if (passenger && seat.vehicleSeatInfo.currentPassenger.get() == passenger) return &seat;
    return nullptr;
}

// Gives the first seat marked as the driver's, or -1 when the vehicle has none, so check the
// result before using it as an index.
int IKDrivingSystem::getDriverSeatPassengerIndex() const {
    for (std::size_t i = 0; i < IKVehiclePassengersList.size(); ++i)
        if (IKVehiclePassengersList[i].vehicleSeatInfo.isDriverSeat) return static_cast<int>(i);
    return -1;
}

namespace {
// A seat without a transform is ranked behind every placed seat instead of being left out, so it
// can still be chosen when no other seat qualifies.
float seatDistance(const IKDrivingSystem::IKDrivingInformation& seat, SceneObject* passenger) {
    const Transform* at = seat.vehicleSeatInfo.seatTransform.get();
    return at ? Vector3::distance(at->position(), passenger->transform().position()) : 1e30f;
}
}  // namespace

int IKDrivingSystem::getClosestSeatToPassengerIndex(SceneObject* passenger) {
    if (!passenger) return -1;
    const playerController* controller = passenger->getComponent<playerController>();
    // A character without a controller can still get a passenger seat, but the driver's seat needs
    // canDrive. seatExternally raises getOnlyPassengerSeatActive to rule that seat out for a
    // single request.
    const bool driverAllowed = controller && controller->canDrive && !getOnlyPassengerSeatActive;
    int best = -1;
    float bestDistance = 0;
    for (std::size_t i = 0; i < IKVehiclePassengersList.size(); ++i) {
        const seatInfo& seat = IKVehiclePassengersList[i].vehicleSeatInfo;
        if (!seat.seatIsFree || (seat.isDriverSeat && !driverAllowed)) continue;
        // The earlier seat wins on equal distance.
        const float d = seatDistance(IKVehiclePassengersList[i], passenger);
        // The test for best below 0 lets the first candidate in at any distance. Distances of 3,
        // 1.5 and 1.5 give index 1.
        if (best < 0 || d < bestDistance) best = static_cast<int>(i), bestDistance = d;
    }
    return best;
}

// Ignores both occupancy and the right to drive, so the seat returned may be taken. It gives -1
// only for a null passenger or a vehicle without seats.
int IKDrivingSystem::getClosestSeatToPassengerIndexWithoutStateCheck(SceneObject* passenger) {
    if (!passenger) return -1;
    int best = -1;
    float bestDistance = 0;
    for (std::size_t i = 0; i < IKVehiclePassengersList.size(); ++i) {
        const float d = seatDistance(IKVehiclePassengersList[i], passenger);
        if (best < 0 || d < bestDistance) best = static_cast<int>(i), bestDistance = d;
    }
    return best;
}

bool IKDrivingSystem::isPassengerAboard(SceneObject* passenger) const {
    for (const Ref<SceneObject>& p : passengerGameObjectList)
        if (passenger && p.get() == passenger) return true;
    return false;
}

bool IKDrivingSystem::setPassengerInfo(IKDrivingInformation& seat, SceneObject* passenger) {
    // A character already aboard is refused before anything changes, which keeps one list entry
    // per passenger; isVehicleFull counts on that.
    if (!passenger || isPassengerAboard(passenger)) return false;
    // This entry and the one setPassengerComponents appends must stay paired, as later lookups
    // share the index. The seat's seatIsFree flag is not changed here.
    passengerGameObjectList.push_back(passenger);
    seat.vehicleSeatInfo.currentPassenger = passenger;
    setPassengerComponents(passenger);
    passengersOnVehicle = true;
    return true;
}

void IKDrivingSystem::setPassengerComponents(SceneObject* passenger) {
    passengerComponents record;
    record.currentPassenger = passenger;
    record.playerControllerManager = passenger->getComponent<playerController>();
    record.usingDevicesManager = passenger->getComponent<usingDevicesSystem>();
    record.playerCameraManager = passenger->getComponentInChildren<playerCamera>();
    record.mainRigidbody = passenger->getComponent<Rigidbody>();
    // Without the registry the fire weapon flag and the ragdoll reference keep their defaults; the
    // rest of the record is still filled.
    if (auto* registry = passenger->getComponent<playerComponentsManager>()) {
        if (playerWeaponsManager* weapons = registry->getPlayerWeaponsManager())
            record.carryingFireWeaponsPrevioulsy = weapons->isUsingWeapons();
        record.mainRagdollActivator = registry->getRagdollActivator();
    }
    if (const playerController* controller = record.playerControllerManager.get())
        // A blade he had sheathed is not drawn again as he gets out.
        record.carryingMeleeWeaponsPreviously =
            controller->isPlayerUsingMeleeWeapons() && QRN_Utils::isMeleeWeaponInHand(passenger);
    // Has to run before the record is added, because the list receives a copy and IDs saved into
    // the local record afterwards would be lost.
    keepAnimatorIDs(record);
    passengerComponentsList.push_back(record);
}

void IKDrivingSystem::keepAnimatorIDs(passengerComponents& record) {
    playerController* controller = record.playerControllerManager.get();
    if (!controller) return;
    // The current IDs are read before they are zeroed, as restoreAnimatorIDs has no other source
    // for them. The setters change the controller's values and the update calls after them pass
    // those on to the animator.
    record.previousPlayerStatusID = controller->getPlayerStatusID();
    record.previousIdleID = controller->getCurrentIdleID();
    record.previousStrafeID = controller->getCurrentStrafeIDValue();
    controller->setPlayerStatusIDValue(0);
    controller->setCurrentIdleIDValue(0);
    controller->setCurrentStrafeIDValue(0);
    controller->updatePlayerStatusIDOnAnimator();
    controller->updateIdleIDOnAnimator();
    controller->updateStrafeIDOnAnimator();
}

void IKDrivingSystem::restoreAnimatorIDs(const passengerComponents& record) {
    playerController* controller = record.playerControllerManager.get();
    if (!controller) return;
    controller->setPlayerStatusIDValue(record.previousPlayerStatusID);
    controller->setCurrentIdleIDValueFloat(record.previousIdleID);
    controller->setCurrentStrafeIDValue(record.previousStrafeID);
    controller->updatePlayerStatusIDOnAnimator();
    controller->updateIdleIDOnAnimator();
    controller->updateStrafeIDOnAnimator();
}

// Undoes setPassengerInfo for one seat. If the passenger is not in the list, only the seat's
// reference is cleared and no animator IDs are restored.
void IKDrivingSystem::removePassengerInfo(IKDrivingInformation& seat) {
    SceneObject* passenger = seat.vehicleSeatInfo.currentPassenger.get();
    for (std::size_t i = 0; i < passengerGameObjectList.size(); ++i) {
        if (passengerGameObjectList[i].get() != passenger) continue;
        // Done while the record still exists, since the erase further down destroys the saved IDs.
        restoreAnimatorIDs(passengerComponentsList[i]);
        // A vehicle that cannot be used while inside is not offered to a character leaving it.
        if (const vehicleHUDManager* hub = HUDManager.get();
            hub && hub->interactionDisabledOnVehicle)
            if (usingDevicesSystem* devices =
                    passengerComponentsList[i].usingDevicesManager.get()) {
                // The same choice of object as in seatExternally, so what is removed here is what
                // was added there.
                SceneObject* self = vehicle ? vehicle.get() : &sceneObject();
                devices->removeDeviceFromList(self);
                devices->removeCurrentVehicle(self);
                devices->setIconButtonCanBeShownState(false);
            }
        // Both lists lose the same index, and the loop ends right after because the later entries
        // have moved down by one.
        passengerGameObjectList.erase(passengerGameObjectList.begin() + static_cast<long>(i));
        passengerComponentsList.erase(passengerComponentsList.begin() + static_cast<long>(i));
        break;
    }
    if (passengerGameObjectList.empty()) passengersOnVehicle = false;
    seat.vehicleSeatInfo.currentPassenger = nullptr;
}

// Falls back to the first occupied seat when nobody is at the wheel, so a lone passenger is
// reported as the driver. With hidePlayerFromNPCs set the answer is null even when the vehicle is
// occupied.
SceneObject* IKDrivingSystem::getcurrentDriver() {
    if (hidePlayerFromNPCs) return nullptr;
    for (const IKDrivingInformation& seat : IKVehiclePassengersList)
        if (seat.vehicleSeatInfo.isDriverSeat && !seat.vehicleSeatInfo.seatIsFree)
            return seat.vehicleSeatInfo.currentPassenger.get();
    for (const IKDrivingInformation& seat : IKVehiclePassengersList)
        if (!seat.vehicleSeatInfo.seatIsFree) return seat.vehicleSeatInfo.currentPassenger.get();
    return nullptr;
}

// Looks at driver seats only: a computer-run passenger beside a player at the wheel gives false.
bool IKDrivingSystem::currentDriverIsAI() const {
    for (const IKDrivingInformation& seat : IKVehiclePassengersList)
        if (seat.vehicleSeatInfo.isDriverSeat && !seat.vehicleSeatInfo.seatIsFree &&
            seat.vehicleSeatInfo.isPassengerAI)
            return true;
    return false;
}

// Compares head count with seat count and does not read seatIsFree. A vehicle with no seats counts
// as full, as 0 equals 0.
bool IKDrivingSystem::isVehicleFull() const {
    return passengerGameObjectList.size() == IKVehiclePassengersList.size();
}

// Also true when there are no passenger seats at all, as on a vehicle with just a driver's seat.
bool IKDrivingSystem::arePassengerSeatsFull() const {
    for (const IKDrivingInformation& seat : IKVehiclePassengersList)
        if (!seat.vehicleSeatInfo.isDriverSeat && seat.vehicleSeatInfo.seatIsFree) return false;
    return true;
}

bool IKDrivingSystem::isVehicleBeingDriven() const {
    const vehicleHUDManager* hub = HUDManager.get();
    return hub && hub->isBeingDriven;
}

void IKDrivingSystem::seatExternally(SceneObject* character, bool asDriver) {
    usingDevicesSystem* devices =
        character ? character->getComponent<usingDevicesSystem>() : nullptr;
    if (!devices) return;
    SceneObject* device = vehicle ? vehicle.get() : &sceneObject();
    const playerController* controller = character->getComponent<playerController>();
    // Both flags describe this one request and are cleared at the end of the method. Left set,
    // getOnlyPassengerSeatActive would keep refusing the driver's seat to later characters.
    getDriverPosition = asDriver;
    getOnlyPassengerSeatActive = !asDriver;
    if (controller && controller->usedByAI) {
        // A computer-run character's own behaviour takes the vehicle.
        QRN_Utils::setAICharacterOnVehicle(device, character);
    } else {
        // The same road as the use key, with the seat choice seeing the request: the whole
        // get-on runs through the state hub before the call returns.
        devices->clearDeviceList();
        // The list has just been cleared, so this vehicle is the one entry the closest-device
        // update has to choose from.
        devices->addDeviceToList(device);
        devices->updateClosestDeviceList();
        devices->setCurrentVehicle(device);
        // A player-run character would take an undriven vehicle's wheel: not as a passenger.
        const bool alwaysDriver = playerIsAlwaysDriver;
        if (!asDriver) playerIsAlwaysDriver = false;
        devices->useCurrentDevice(device);
        // Puts the configured value back after the call; it was switched off only for a passenger
        // request.
        playerIsAlwaysDriver = alwaysDriver;
    }
    getDriverPosition = false;
    getOnlyPassengerSeatActive = false;
}

void IKDrivingSystem::setDriverExternally(SceneObject* character) {
    seatExternally(character, true);
}

void IKDrivingSystem::setPassengerExternally(SceneObject* character) {
    seatExternally(character, false);
}

void IKDrivingSystem::getOffFromVehicle() {
    // The driver's record, so that a driver hidden from computer-run characters still leaves.
    const passengerComponents* driver = getDriverComponents();
    usingDevicesSystem* devices = driver ? driver->usingDevicesManager.get() : nullptr;
    // Does nothing for a vehicle that is not being driven or a driver without a devices component.
    // Otherwise getting off goes through that component, as getting on does.
    if (!devices || !isVehicleBeingDriven()) return;
    devices->useDevice();
}

void IKDrivingSystem::updateSeatsStates() {
    // Once nobody drives, the seats keep the values they were last given.
    if (!isVehicleBeingDriven()) return;
    const vehicleHUDManager* hub = HUDManager.get();
    for (IKDrivingInformation& seat : IKVehiclePassengersList) {
        if (seat.vehicleSeatInfo.seatIsFree) continue;
        if (addAngularDirectionToPassengers) {
            if (seat.vehicleSeatInfo.currentlyOnFirstPerson) {
                // A first-person passenger gets no lean, and this also wipes whatever was left
                // from third person.
                seat.currentAngularDirection = Vector3();
            } else {
                // Fades the shared lean towards zero in proportion to the frame time. A frame of
                // 0.02 at speed 5 gives t = 0.1, so one step takes 10 down to 9. Holding t within
                // 0 and 1 makes a long frame end at zero instead of swinging past it.
                const float t = engine::Time::deltaTime() * vehicleStabilitySpeed;
                newAngularDirection =
                    Vector3::lerp(newAngularDirection, Vector3(), t < 0 ? 0 : (t > 1 ? 1 : t));
                // x and z trade places for the seat: a shared direction of (1, 2, 3) reaches it as
                // (3, 2, 1).
                seat.currentAngularDirection =
                    Vector3(newAngularDirection.z, newAngularDirection.y, newAngularDirection.x);
            }
        }
        if (seat.setSteeringWheelAnimationFromInput && hub)
            seat.currentSteeringWheelInputValue = hub->getHorizontalAxis();
    }
}

// Scales each axis by its own factor and replaces the previous direction instead of adding to it;
// updateSeatsStates then fades it out.
void IKDrivingSystem::setNewAngularDirection(Vector3 direction) {
    newAngularDirection = Vector3::scale(direction, extraAngularDirectioAmount);
}

void IKDrivingSystem::setCollisionForceDirectionToPassengers(Vector3 force) {
    if (!addCollisionForceDirectionToPassengers || !isVehicleBeingDriven()) return;
    // A force exactly at the minimum is still ignored. With useMinCollisionForce off, even the
    // lightest knock passes.
    if (useMinCollisionForce && force.magnitude() <= minCollisionForce) return;
    // Each axis is weighted by its own factor before the exchange: force (2, 1, 6) with amounts
    // (1, 1, 0.5) gives a shake of (3, 1, 2).
    const Vector3& e = extraCollisionForceAmount;
    // x and z exchanged: the seat's shake rolls on the force's forward part and pitches on its
    // side part.
    for (IKDrivingInformation& seat : IKVehiclePassengersList)
        if (seat.useIKOnVehicle && !seat.vehicleSeatInfo.seatIsFree &&
            !seat.vehicleSeatInfo.currentlyOnFirstPerson)
            seat.currentSeatShake = Vector3(force.z * e.z, force.y * e.y, force.x * e.x);
}

void IKDrivingSystem::setPassengerFirstPersonState(bool state, SceneObject* passenger) {
    // The flag matters here only to the lean and collision effects, so it is left alone when both
    // are off.
    if (!addCollisionForceDirectionToPassengers && !addAngularDirectionToPassengers) return;
    for (IKDrivingInformation& seat : IKVehiclePassengersList)
        if (passenger && seat.vehicleSeatInfo.currentPassenger.get() == passenger)
            seat.vehicleSeatInfo.currentlyOnFirstPerson = state;
}

void IKDrivingSystem::checkTriggerInfo(Collider& col, bool isEnter) {
    SceneObject& character = col.sceneObject();
    // The controller must be on the very object that owns the collider; a collider on a child
    // object of the character is ignored.
    const playerController* controller = character.getComponent<playerController>();
    if (!controller) return;
    usingDevicesSystem* devices = character.getComponent<usingDevicesSystem>();
    // Both positions are looked up once for entering and leaving. Each is used only before its own
    // list changes, since adding to or erasing from a vector can invalidate it.
    auto inside = std::find_if(passengersInsideTrigger.begin(), passengersInsideTrigger.end(),
                               [&](const Ref<SceneObject>& r) { return r.get() == &character; });
    auto detected =
        std::find_if(usingDevicesManagerDetectedList.begin(), usingDevicesManagerDetectedList.end(),
                     [&](const Ref<usingDevicesSystem>& r) { return r.get() == devices; });
    if (isEnter) {
        // Tested on entry only, so a character who loses this permission while inside is still
        // taken off the lists when leaving.
        if (!controller->canGetOnVehicles) return;
        if (devices) {
            devices->setCurrentVehicle(vehicle.get());
            if (detected == usingDevicesManagerDetectedList.end())
                usingDevicesManagerDetectedList.push_back(devices);
        }
        // A repeated entry sets the current vehicle again, but the character is neither listed nor
        // announced twice.
        if (inside != passengersInsideTrigger.end()) return;
        passengersInsideTrigger.push_back(&character);
        if (sendPlayersEnterExitTriggerToEvent)
            eventToSendPlayersEnterTriggerToEvent.invoke(&character);
        return;
    }
    if (devices) {
        devices->removeCurrentVehicle(vehicle.get());
        if (detected != usingDevicesManagerDetectedList.end())
            usingDevicesManagerDetectedList.erase(detected);
    }
    // Leaving without a recorded entry, for example after a refused one, raises no exit event.
    if (inside == passengersInsideTrigger.end()) return;
    passengersInsideTrigger.erase(inside);
    if (sendPlayersEnterExitTriggerToEvent) eventToSendPlayersExitTriggerToEvent.invoke(&character);
}

void IKDrivingSystem::onDisable() {
    // Its tasks end with it: a camera move under way is finished here instead.
    finishPendingCameraMove();
}

void IKDrivingSystem::onDestroy() {
    // Removed while the game runs: nobody stays parented to a vanishing vehicle.
    const bool clockRunning = engine::Time::timeScale() > 0 || engine::Time::deltaTime() > 0;
    // Passengers are sent out only if time is running by either measure and the option is on; with
    // time scale and frame time both at zero nobody is moved.
    if (clockRunning && forcePassengersToGetOffOnExternalDestroy)
        forceAllPassengersToGetOffFromVehicle();
}

// The input handlers scene data binds by name.
const engine::MessageTable* IKDrivingSystem::messageTable() const {
    using T = IKDrivingSystem;
    // Starts from the base class's table, so the names bound there keep working. Being static, it
    // is built on the first call and shared by all vehicles.
    static const engine::MessageTable table =
        engine::MessageTable(mainRiderSystem::messageTable())
            .add("inputOpenOrCloseControlsMenu", &T::inputOpenOrCloseControlsMenu);
    return &table;
}

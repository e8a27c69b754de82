// Where characters end up when they leave: the seat assignment of a character getting on, the
// search for a free side to get off, ejection and what a destroyed vehicle does to its riders.
#include <optional>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/vehicleController.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "src/vehicles/weapons/vehicleWeaponSystem.h"

namespace {
// The answer for no seat, no free place or no passenger. It has to differ from the zero vector,
// with which getPassengerGetOffPosition reports that the character has been given a seat.
const Vector3 nothingToDo(-1, -1, -1);

// Vectors shorter than 1e-5 become zero instead of being divided by almost nothing. That happens
// when a passenger sits exactly at the vehicle's position, and the result then adds no direction.
Vector3 normalizedOrZero(Vector3 v) {
    const float length = v.magnitude();
    return length <= 1e-5f ? Vector3() : v / length;
}
}  // namespace

// Gives the configured side without looking for obstacles, unlike searchGetOffPlace, and the zero
// vector when that side has no transform.
Vector3 IKDrivingSystem::getGetOffPosition(const IKDrivingInformation& seat) const {
    const seatInfo& s = seat.vehicleSeatInfo;
    const Transform* side = s.getOffPlace == seatInfo::getOffSide::right
                                ? s.rightGetOffPosition.get()
                                : s.leftGetOffPosition.get();
    return side ? side->position() : Vector3();
}

// Serves both directions with one return value. For a character aboard it is the place to get off
// at. For any other it picks a seat and tries to assign it: zero means assigned, a real position
// means the seat was not given and the character belongs at that place, and nothingToDo means
// there is nothing to act on.
Vector3 IKDrivingSystem::getPassengerGetOffPosition(SceneObject* passenger) {
    if (!passenger) return nothingToDo;
    // Seated: search its seat's get-off place (the last seat naming it counts).
    IKDrivingInformation* seated = nullptr;
    if (isPassengerAboard(passenger))
        for (IKDrivingInformation& seat : IKVehiclePassengersList)
            if (seat.vehicleSeatInfo.currentPassenger.get() == passenger) seated = &seat;
    if (seated) return searchGetOffPlace(*seated);

    // Getting on: driver or passenger.
    bool toDrive = false;
    const playerController* controller = passenger->getComponent<playerController>();
    if (!controller) {
        engine::Debug::log("WARNING: player not found", this);
    } else if (!controller->usedByAI && playerIsAlwaysDriver && !isVehicleBeingDriven()) {
        if (showDebugPrint)
            engine::Debug::log("vehicle is not being driven, setting new character as driver",
                               this);
        if (!controller->canGetOnVehicles) return nothingToDo;
        toDrive = true;
    } else if (!controller->usedByAI && playerIsAlwaysDriver && showDebugPrint) {
        engine::Debug::log("vehicle is already being driven, setting new character as passenger",
                           this);
    }
    int index = -1;
    // getDriverPosition asks for the driver seat for anyone, including AI characters and objects
    // without a controller. Without it only a player's character gets that far, and only while
    // nobody drives.
    if (toDrive || getDriverPosition) {
        index = getDriverSeatPassengerIndex();
        // A driver seat somebody else still holds is never handed out twice: the character takes
        // the closest free seat instead.
        if (index >= 0 && !IKVehiclePassengersList[index].vehicleSeatInfo.seatIsFree)
            index = getClosestSeatToPassengerIndex(passenger);
    } else {
        index = getClosestSeatToPassengerIndex(passenger);
    }
    if (index < 0) return nothingToDo;
    IKDrivingInformation& seat = IKVehiclePassengersList[index];
    if (setPassengerInfo(seat, passenger)) return Vector3();
    return searchGetOffPlace(seat);
}

// Sweeps a small sphere outward and ends at the get-off point. With the seat at x = 0, the point
// at x = 1.5 and the direction to the right, length is 1.5 and the sweep runs from 0 to 1.5.
// Starting at the seat's side of the point finds a wall between the two, which a test at the point
// alone would miss.
bool IKDrivingSystem::getOffSideIsFree(const Transform& seat, Vector3 point, Vector3 direction,
                                       const char* obstacleMessage) const {
    const float length = Vector3::distance(seat.position(), point);
    const Vector3 d = normalizedOrZero(direction);
    const vehicleHUDManager* hub = HUDManager.get();
    // Without the hub the mask is 0, which selects no layer, so nothing can count as an obstacle
    // and the side is reported free.
    const int mask = hub ? hub->layer : 0;
    const Transform* root = vehicle ? &vehicle->transform() : &transform();
    bool free = true;
    bool anyHit = false;
    for (const engine::RaycastHit& hit : engine::Physics::sphereCastAll(
             point - d * length, 0.1f, d, length, mask, engine::QueryTriggerInteraction::Ignore)) {
        const Collider* other = hit.collider.get();
        // The vehicle's own body is not an obstacle to leaving it.
        if (!other || other->transform().isChildOf(*root)) continue;
        anyHit = true;
        if (showDebugPrint)
            engine::Debug::log("Obstacle detected is " + other->name() + " at a distance of " +
                                   std::to_string(hit.distance),
                               this);
        if (hit.distance <= length) free = false;
    }
    if (anyHit && showDebugPrint) engine::Debug::log(obstacleMessage, this);
    return free;
}

// Looks for ground along the vehicle's own down direction, so it also works on a tilted vehicle or
// one driving on a wall. If nothing lies within getOffDistance the point is returned as it is, and
// the character leaves in the air.
Vector3 IKDrivingSystem::groundedGetOffPoint(const IKDrivingInformation& seat,
                                             Vector3 point) const {
    const vehicleHUDManager* hub = HUDManager.get();
    const Vector3 down = vehicle ? -vehicle->transform().up() : Vector3::down();
    engine::RaycastHit hit;
    if (engine::Physics::raycast(point, down, hit, seat.vehicleSeatInfo.getOffDistance,
                                 hub ? hub->layer : 0, engine::QueryTriggerInteraction::Ignore))
        return hit.point;
    return point;
}

// Tries the places in a fixed order, preferred side, other side, front, rear, and takes the first
// free one. Only the winner is dropped to the ground. A seat without its transform gives
// nothingToDo, as both the distance and the side directions are measured from it.
Vector3 IKDrivingSystem::searchGetOffPlace(IKDrivingInformation& seat) {
    const seatInfo& s = seat.vehicleSeatInfo;
    const Transform* at = s.seatTransform.get();
    if (!at) return nothingToDo;
    const vehicleHUDManager* hub = HUDManager.get();
    const vehicleController* controller = hub ? hub->mainVehicleController.get() : nullptr;
    // A missing controller counts as a 3D world. Where movement is not 3D, both sides are skipped
    // and only the front and rear remain, provided the seat allows them.
    const bool world3d = !controller || controller->playerMovingOn3dWorld;
    // A side without a transform and a blocked side give the same empty answer, so the search
    // simply moves on. The direction comes from the seat's right axis; how the get-off transform
    // is turned has no effect here.
    auto trySide = [&](bool right, const char* obstacleMessage) -> std::optional<Vector3> {
        const Transform* side = right ? s.rightGetOffPosition.get() : s.leftGetOffPosition.get();
        if (!side) return std::nullopt;
        const Vector3 direction = right ? at->right() : -at->right();
        if (!getOffSideIsFree(*at, side->position(), direction, obstacleMessage))
            return std::nullopt;
        return side->position();
    };
    auto log = [&](const char* message) {
        if (showDebugPrint) engine::Debug::log(message, this);
    };
    std::optional<Vector3> place;
    if (world3d) {
        const bool preferRight = s.getOffPlace == seatInfo::getOffSide::right;
        place = trySide(preferRight, preferRight ? "Obstacle detected at the right side"
                                                 : "Obstacle detected at the left side");
        if (!place) {
            log("Checking the other side to get off");
            place = trySide(!preferRight, "Obstacle detected at the other side");
        }
    }
    if (!place && s.checkGetOffPositionOnFrontAndRear) {
        log("Checking the front to get off");
        // Front and rear use the axes of their own transforms, not the seat's.
        if (const Transform* front = s.frontGetOffPosition.get();
            front && getOffSideIsFree(*at, front->position(), front->forward(),
                                      "Obstacle detected at the front side")) {
            place = front->position();
        } else {
            log("Checking the rear to get off");
            // The sweep runs against this transform's forward axis, so that axis has to point
            // toward the vehicle for the sweep to lead outward.
            if (const Transform* rear = s.rearGetOffPosition.get();
                rear && getOffSideIsFree(*at, rear->position(), -rear->forward(),
                                         "Obstacle detected at the rear side"))
                place = rear->position();
        }
    }
    if (!place) return nothingToDo;
    return groundedGetOffPoint(seat, *place);
}

// Gets everybody off where they sit and then does one of three things to those who were physically
// aboard. Without ejectPassenger they are killed; with it they are thrown; with it while a forced
// get-off is running they are only let out.
void IKDrivingSystem::ejectVehiclePassengers(bool ejectPassenger, float ejectForce) {
    // Getting off takes them out of the real lists: work on copies.
    const std::vector<Ref<SceneObject>> passengers = passengerGameObjectList;
    // Copied together with the passengers, since both are read with the same index and would drift
    // apart if one list shrank during the loop.
    const std::vector<passengerComponents> records = passengerComponentsList;
    const Vector3 up =
        vehicelCameraGameObject ? vehicelCameraGameObject->transform().up() : Vector3::up();
    const Vector3 from = vehicle ? vehicle->transform().position() : transform().position();
    for (std::size_t i = 0; i < passengers.size(); ++i) {
        const Ref<SceneObject> passenger = passengers[i];
        if (!passenger) continue;
        // Its devices user forgets the vehicle: thrown out, it has to reach it again to use it.
        if (usingDevicesSystem* devices = records[i].usingDevicesManager.get()) {
            devices->removeDeviceFromListExternalCall(vehicle.get());
            devices->disableIcon();
        }
        // No new parent and its own current position: the character is released on the spot,
        // without a search for a free side.
        startOrStopVehicle(passenger.get(), nullptr, up, passenger->transform().position());
        // The character is tested again because getting off may have destroyed it. The flag is
        // read from the copy, so it still tells how things stood before the get-off.
        if (!passenger || !records[i].passengerPhysicallyOnVehicle) continue;
        if (!ejectPassenger) {
            // Killed with the vehicle as the cause.
            applyDamage::killCharacter(vehicle.get(), passenger.get(),
                                       normalizedOrZero(passenger->transform().position() - from),
                                       from, vehicle.get(), false);
        } else if (!forcingPassengersToGetOffOnVehicleDestroyedActive) {
            // A player-run character may float freely once it is clear of the vehicle.
            playerController* motor = records[i].playerControllerManager.get();
            if (motor && !motor->isCharacterUsedByAI() &&
                (activateFreeFloatingModeOnEject || activateFreeFloatingModeOnEjectEnabled)) {
                // This switch works once: the first player-run character thrown out uses it up.
                // activateFreeFloatingModeOnEject stays on for every later one.
                activateFreeFloatingModeOnEjectEnabled = false;
                // The lambda captures nothing and takes its values as parameters. A coroutine
                // keeps copies of its parameters in its frame, while captures live in the lambda
                // object, which is gone once this statement ends and long before the delay is
                // over.
                startTask([](Ref<SceneObject> character, float delay) -> engine::Task {
                    co_await engine::waitForSeconds(delay);
                    if (character)
                        QRN_Utils::enableOrDisableFreeFloatingModeOnState(character.get(), true);
                }(passenger, activateFreeFloatingModeOnEjectDelay));
            }
            // Thrown up and away from the vehicle, through its motor when it has one (the motor
            // owns the body's velocity while it runs).
            Vector3 away = passenger->transform().position() - from;
            // Flattened before it is normalized, so the height of the seat does not weaken the
            // sideways part. A passenger 3, 1, 4 away gives (0.6, 0, 0.8); with up at (0, 1, 0)
            // and a force of 10 the push is (6, 10, 8). One directly above the vehicle goes
            // straight up.
            away.y = 0;
            const Vector3 push = (normalizedOrZero(away) + up) * ejectForce;
            if (motor)
                motor->externalForce(push);
            else if (Rigidbody* rb = records[i].mainRigidbody.get())
                rb->addForce(push, engine::ForceMode::VelocityChange);
        }
        // Riders hidden during the ride are shown again whether they were thrown, killed or let
        // out.
        if (!playerVisibleInVehicle) {
            if (playerController* motor = records[i].playerControllerManager.get())
                motor->setCharacterMeshGameObjectState(true);
            passengerComponents record = records[i];
            enableOrDisablePlayerVisibleInVehicle(true, record);
        }
    }
    // Only for a wreck: disableVehicle raises vehicleDestroyed before it ejects, while a forced
    // get-off from a working vehicle passes this by.
    if (vehicleDestroyed) checkIgnorPassengersCollidersState(&records);
}

void IKDrivingSystem::getOffFromVehicleToDriverAI() {
    if (!currentDriverIsAI()) return;
    if (SceneObject* driver = getcurrentDriver())
        QRN_Utils::getOffFromVehicleToDriverAI(&driver->transform());
}

// A system set on the rider itself wins over the one the hub knows; none is returned when neither
// exists. vehicleGravity follows the same order.
vehicleWeaponSystem* IKDrivingSystem::vehicleWeapons() const {
    if (vehicleWeaponSystem* own = currentVehicleWeaponSystem.get()) return own;
    const vehicleHUDManager* hub = HUDManager.get();
    return hub ? hub->weaponsManager.get() : nullptr;
}

vehicleGravityControl* IKDrivingSystem::vehicleGravity() const {
    if (vehicleGravityControl* own = vehicleGravityManager.get()) return own;
    const vehicleHUDManager* hub = HUDManager.get();
    return hub ? hub->vehicleGravitymanager.get() : nullptr;
}

// Turns the vehicle into a wreck. Weapons and controller are shut down in any case; throwing out
// the riders, the blast and taking the vehicle from people nearby happen only when the hub asks
// for an explosion.
void IKDrivingSystem::disableVehicle() {
    // Raised first because later steps read it: ejectVehiclePassengers tests it at its end, and
    // actionAllowed refuses animated moves from here on.
    vehicleDestroyed = true;
    vehicleHUDManager* hub = HUDManager.get();
    const bool explode = hub && hub->explodeVehicleWhenDestroyedEnabled;
    if (explode) {
        // Switched off before anyone is thrown, so that the bodies do not start inside an active
        // collider.
        if (Collider* own = mainCollider.get()) own->setEnabled(false);
        // Everybody aboard is thrown out, or killed when the vehicle does not eject.
        if (passengersOnVehicle || isVehicleBeingDriven()) {
            ejectVehiclePassengers(ejectPlayerWhenDestroyed, ejectingPlayerForce);
            // The state hub is not told of these get-offs: without this it would go on
            // counting a driver and passengers in the empty wreck.
            hub->passengersOnVehicle = !passengerGameObjectList.empty();
            // The event is raised only if the vehicle really had a driver, so listeners hear of a
            // change and not of a repeat.
            if (hub->isBeingDriven) {
                hub->isBeingDriven = false;
                hub->changeVehicleStateEvent.invoke();
            }
        } else
            checkIgnorPassengersCollidersState(nullptr);
        if (vehicleCameraController* camera = vehicleCameraManager.get()) camera->setEnabled(false);
    }
    // The weapon system is told only when its weapons are on, which keeps a vehicle with idle
    // weapons from being switched off a second time.
    if (vehicleWeaponSystem* weapons = vehicleWeapons(); weapons && weapons->weaponsEnabled)
        weapons->changeWeaponState(false);
    if (vehicleController* controller = hub ? hub->mainVehicleController.get() : nullptr)
        controller->disableVehicle();
    // Without the explosion the passengers stay seated in the dead vehicle.
    if (!explode) return;
    if (vehicleGravityControl* gravity = vehicleGravity()) gravity->setEnabled(false);
    // Follows the ejection, so the blast meets the riders outside their seats.
    if (useExplosionForceWhenDestroyed) explodeDestroyedVehicle();
    // Whoever stands in reach can no longer use the wreck.
    for (const Ref<usingDevicesSystem>& user : usingDevicesManagerDetectedList) {
        usingDevicesSystem* devices = user.get();
        // Characters whose list does not hold this vehicle are passed over; otherwise their icon
        // would be switched off while they stand at some other device.
        if (!devices || !devices->existInDeviceList(vehicle.get())) continue;
        devices->removeDeviceFromList(vehicle.get());
        devices->removeCurrentVehicle(vehicle.get());
        devices->setIconButtonCanBeShownState(false);
    }
}

void IKDrivingSystem::explodeDestroyedVehicle() {
    SceneObject* owner = vehicle.get();
    // The blast is centred on the vehicle, or on this object when no vehicle is set.
    Transform* ownerTransform = owner ? &owner->transform() : &transform();
    applyDamage::setExplosion(ownerTransform->position(), explosionRadius, useLayerMask, layer,
                              owner, true, &sceneObject(), killObjectsInRadius, true, false,
                              explosionDamage, pushCharactersOnExplosion,
                              applyExplosionForceToVehicles, explosionForceToVehiclesMultiplier,
                              explosionForce, forceMode, false, ownerTransform, ignoreShield,
                              useRemoteEventOnObjectsFound, removeEventName, damageTypeID, false, 0,
                              0, 0, 0, false, false, damageCanBeBlocked, searchClosestWeakSpot);
}

// Null means that nobody was aboard, which selects the short form of the task. Only one such task
// is kept: a new call stops the one before it.
void IKDrivingSystem::checkIgnorPassengersCollidersState(
    const std::vector<passengerComponents>* records) {
    if (!sceneObject().activeInHierarchy()) return;
    stopTask(CollidersStateCoroutine);
    // The records are copied into the task because the pointer leads to a local of
    // ejectVehiclePassengers, which is gone long before the task ends.
    CollidersStateCoroutine = startTask(collidersStateTask(
        records ? *records : std::vector<passengerComponents>(), records != nullptr));
}

// Delays the change of the vehicle pieces' layer. With riders it comes after 1.5 seconds:
// collisions are ignored for the first second, restored, and given another half second. Without
// riders it comes after 0.5 seconds.
engine::Task IKDrivingSystem::collidersStateTask(std::vector<passengerComponents> records,
                                                 bool withList) {
    vehicleHUDManager* hub = HUDManager.get();
    if (!withList) {
        co_await engine::waitForSeconds(0.5f);
    } else {
        // The thrown-out bodies pass through the vehicle's pieces while they fly clear.
        for (const passengerComponents& record : records)
            if (const ragdollActivator* ragdoll = record.mainRagdollActivator.get(); ragdoll && hub)
                hub->ignoreCollisionWithVehicleColliderList(ragdoll->getBodyColliderList(), true);
        co_await engine::waitForSeconds(1);
        // Fetched again because the hub may have been destroyed during the second of waiting; the
        // old pointer would then lead nowhere. The same holds for the last use below.
        hub = HUDManager.get();
        for (const passengerComponents& record : records) {
            if (!hub) break;
            if (const ragdollActivator* ragdoll = record.mainRagdollActivator.get())
                hub->ignoreCollisionWithVehicleColliderList(ragdoll->getBodyColliderList(), false);
            if (const playerController* motor = record.playerControllerManager.get())
                hub->ignoreCollisionWithVehicleColliderList(motor->mainCollider.get(), false);
        }
        co_await engine::waitForSeconds(0.5f);
    }
    if (vehicleHUDManager* h = HUDManager.get()) h->setVehiceColliderWithMeshListLayer("Default");
    co_await engine::nextFrame();
}

// Empties the vehicle without harm. The flag makes the ejection skip both the throw and the free
// floating, and passing true keeps it away from the branch that kills, so the force of 0 is not
// used.
void IKDrivingSystem::forceAllPassengersToGetOffFromVehicle() {
    if (!isVehicleBeingDriven() && passengerGameObjectList.empty()) return;
    forcingPassengersToGetOffOnVehicleDestroyedActive = true;
    ejectVehiclePassengers(true, 0);
    // Lowered as soon as the call returns, since the whole ejection runs within it. Left raised,
    // it would stop a later real ejection from throwing anyone.
    forcingPassengersToGetOffOnVehicleDestroyedActive = false;
    if (vehicleHUDManager* hub = HUDManager.get()) {
        // Set by hand, as the hub does not hear of these get-offs. Unlike in disableVehicle, no
        // state event is raised.
        hub->passengersOnVehicle = false;
        hub->isBeingDriven = false;
    }
}

// Gathers the camera object and the vehicle under this object so that destroying one object takes
// them all along.
void IKDrivingSystem::destroyVehicle() {
    Transform& own = transform();
    // An object that holds this component (or is it) cannot go under it.
    for (SceneObject* part : {vehicelCameraGameObject.get(), vehicle.get()})
        if (part && part != &sceneObject() && !own.isChildOf(part->transform()))
            part->transform().setParent(&own, true);
    // Comes after the gathering, because only what hangs under this object by now goes with it.
    engine::Object::destroy(&sceneObject());
}

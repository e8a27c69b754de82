// The passenger side of the hub: the vehicle as a device, whether anybody is aboard and whether
// it is driven, getting on and off, computer drivers, ejection and the passenger triggers.
#include <string>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/vehicles/controllers/vehicleController.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"
#include "src/vehicles/manager/vehicleDamageReceiver.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

// Expects currentPassenger to be set beforehand. The block decides whether the driver's seat is
// being taken over; whatever it decides, the call ends in addOrRemovePassengerToVehicle for the
// character who used the vehicle.
void vehicleHUDManager::activateDevice() {
    // A human driver is never thrown out: a character using a vehicle that a human drives only
    // tries to take a free seat. A computer-run driver of a stealable vehicle is made to get
    // off first.
    IKDrivingSystem* rider = IKDrivingManager.get();
    // The flag keeps the take-over from starting again inside itself: a call that arrives while
    // the previous driver is being put off skips this block and goes straight to the ordinary
    // getting on and off.
    if (rider && rider->vehicleCanBeStolen && !stealingVehicleActive) {
        // passengersOnVehicle is a stored copy of whether the rider system's list has entries, so
        // it is refreshed before it is relied on.
        updatePassengersInVehicleCheckState();
        SceneObject* driver = getCurrentDriver();
        SceneObject* stealer = currentPassenger.get();
        if (passengersOnVehicle && isBeingDriven && driver) {
            engine::Debug::log("checking to drive vehicle", this);
            if (stealer && stealer != driver) {
                // With the driver's seat at index 0, a character closest to seat 2 is treated as
                // an ordinary passenger, and one closest to seat 0 goes on to the take-over. A
                // negative index, meaning no driver's seat, also leads to the ordinary path.
                const int driverSeat = rider->getDriverSeatPassengerIndex();
                if (rider->checkIfStealerSelectingDriverSeat &&
                    (driverSeat < 0 ||
                     rider->getClosestSeatToPassengerIndexWithoutStateCheck(stealer) != driverSeat)) {
                    engine::Debug::log("not selecting driver seat, so not stealing result active",
                                       this);
                    engine::Debug::log("passenger different from driver", this);
                    stealingVehicleActive = false;
                    addOrRemovePassengerToVehicle();
                    return;
                }
                engine::Debug::log("passenger different from driver", this);
                const auto* motor = driver->getComponent<playerController>();
                // A driver without a playerController is treated like a human one and keeps the
                // seat.
                if (motor && motor->isCharacterUsedByAI()) {
                    engine::Debug::log("making previous driver to get off", this);
                    // Has to be raised before the driver is made to get off, as that step can lead
                    // back into this method.
                    stealingVehicleActive = true;
                    QRN_Utils::getOffFromVehicleToDriverAI(&driver->transform());
                    if (rider->useRemoteEventsOnPreviuosDriverOnSteal)
                        QRN_Utils::activateRemoteEvents(
                            rider->remoteEventsOnPreviuosDriverOnStealList, driver);
                    // Putting the old driver off may have changed this member, and the call at the
                    // end must work on the character who takes over.
                    currentPassenger = stealer;
                }
            }
        }
        stealingVehicleActive = false;
    }
    addOrRemovePassengerToVehicle();
}

// One call serves both directions: the rider system's startOrStopVehicle seats a character who is
// outside and lets out one who is aboard. The state flags and events are brought up to date
// afterwards.
void vehicleHUDManager::addOrRemovePassengerToVehicle() {
    IKDrivingSystem* rider = IKDrivingManager.get();
    SceneObject* passenger = currentPassenger.get();
    if (!rider || !passenger) return;
    // A full vehicle turns away newcomers only. Those aboard must still pass, since this is also
    // their way out.
    if (isVehicleFull() && !rider->isPassengerAboard(passenger)) return;
    if (usedByAI && isBeingDriven) {
        updatePassengersInVehicleCheckState();
        // The computer driver's driving state gives way to the character.
        if (!passengersOnVehicle) isBeingDriven = false;
    }
    disableUnlockedCursor();
    const Vector3 place = rider->getPassengerGetOffPosition(passenger);
    // This exact vector is the rider system's answer for no usable place, and the attempt ends
    // before anybody is moved.
    if (place == Vector3(-1, -1, -1)) return;
    vehicleGravityControl* gravity = vehicleGravitymanager.get();
    // A vehicle with gravity control may stand on a wall, so its current normal is taken as up;
    // the others use the world's up.
    const Vector3 up = gravity ? gravity->getCurrentNormal() : Vector3::up();
    const bool onDriverSeat = rider->startOrStopVehicle(passenger, passengersParent.get(), up, place);
    // The flag lets a caller skip the state change for one call; the next line clears it, so the
    // following call behaves normally again.
    if (!ignoreSettingPassengerStateActive) setPassengerState(onDriverSeat);
    ignoreSettingPassengerStateActive = false;
    if (usedByAI && useEventsToCheckIfVehicleUsedByAIOnPassengerEnterExit) {
        if (passengersOnVehicle) {
            eventToCheckIfVehicleUsedByAIOnPassengerEnter.invoke();
        } else {
            eventToCheckIfVehicleUsedByAIOnPassengerExit.invoke();
            // With nobody aboard and nobody driving, activaAIVehicle flips the driving state back
            // on and the computer takes over again.
            if (!isBeingDriven) activaAIVehicle();
        }
    }
    checkEventsToSendPassengerOnStateChange(passenger, passengersOnVehicle);
}

void vehicleHUDManager::checkEventsToSendPassengerOnStateChange(SceneObject* passenger,
                                                               bool state) {
    if (!useEventToSendPassenger) return;
    if (state)
        eventToSendPassengerOnGetOn.invoke(passenger);
    else
        eventToSentPassengerOnGetOff.invoke(passenger);
}

void vehicleHUDManager::getOffFromVehicleToDriverAI() {
    if (IKDrivingSystem* rider = IKDrivingManager.get()) rider->getOffFromVehicleToDriverAI();
}

// Returns a reference and not a copy. The static empty list gives it something lasting to point to
// when there is no rider system. Anyone who lets passengers out while walking the list should copy
// it first.
const std::vector<Ref<SceneObject>>& vehicleHUDManager::getPassengerGameObjectList() const {
    static const std::vector<Ref<SceneObject>> none;
    const IKDrivingSystem* rider = IKDrivingManager.get();
    return rider ? rider->passengerGameObjectList : none;
}

bool vehicleHUDManager::isForcingPassengersToGetOffOnVehicleDestroyedActive() const {
    const IKDrivingSystem* rider = IKDrivingManager.get();
    return rider && rider->forcingPassengersToGetOffOnVehicleDestroyedActive;
}

// The mode must be set before the ejection, because ejectFromVehicle throws the passengers out
// within the same call.
void vehicleHUDManager::ejectFromVehicleWithFreeFloatingMode() {
    if (IKDrivingSystem* rider = IKDrivingManager.get())
        rider->setActivateFreeFloatingModeOnEjectEnabledState(true);
    ejectFromVehicle();
}

// Stopping the earlier task keeps its ending from switching collisions back on too soon. After a
// second ejection 0.6 seconds behind the first, they return at 1.6 seconds instead of 1.
void vehicleHUDManager::checkIgnorPassengersCollidersState() {
    stopTask(passengerCollidersTask_);
    passengerCollidersTask_ = startTask(ignorePassengerCollidersTask());
}

engine::Task vehicleHUDManager::ignorePassengerCollidersTask() {
    changeIgnorePassengerCollidersState(true);
    co_await engine::waitForSeconds(1);
    changeIgnorePassengerCollidersState(false);
}

// Uses the list that ejectFromVehicle saved, as the characters are by then leaving the rider
// system's list. Each of a character's colliders is paired with each vehicle part, so 10 colliders
// against 6 parts make 60 pairs. Characters that are gone are skipped.
void vehicleHUDManager::changeIgnorePassengerCollidersState(bool state) {
    for (const Ref<SceneObject>& passenger : previousPassengerGameObjectList) {
        SceneObject* p = passenger.get();
        if (!p) continue;
        for (Collider* own : p->getComponentsInChildren<Collider>(true))
            for (const Ref<Collider>& part : colliderParts)
                if (Collider* c = part.get(); c && c != own)
                    engine::Physics::ignoreCollision(*own, *c, state);
    }
}

void vehicleHUDManager::ignoreCollisionWithVehicleColliderList(
    const std::vector<Ref<Collider>>& colliders, bool state) {
    for (const Ref<Collider>& other : colliders) ignoreCollisionWithVehicleColliderList(other.get(), state);
}

// Works on the colliders with meshes, a different list from the colliderParts used for ejected
// passengers. A collider from that list is not paired with itself.
void vehicleHUDManager::ignoreCollisionWithVehicleColliderList(Collider* collider, bool state) {
    if (!collider) return;
    for (const Ref<Collider>& part : colliderWithMeshesParts)
        if (Collider* c = part.get(); c && c != collider)
            engine::Physics::ignoreCollision(*c, *collider, state);
}

namespace {
void moveToLayer(const std::vector<Ref<Collider>>& colliders, int layer) {
    // A negative index is what the name lookup gives for an unknown layer, so a misspelled name
    // leaves the colliders where they are.
    if (layer < 0) return;
    for (const Ref<Collider>& c : colliders)
        if (c) c->sceneObject().setLayer(layer);
}
}  // namespace

void vehicleHUDManager::setVehiceColliderWithMeshListLayer(const std::string& layerName) {
    moveToLayer(colliderWithMeshesParts, engine::LayerMask::nameToLayer(layerName));
}

// The layer belongs to the whole scene object, so anything else on that object changes with the
// collider. setVehicleOriginalListLayer undoes this from the layers recorded by setColliderList.
void vehicleHUDManager::setVehiceColliderListLayer(const std::string& layerName) {
    moveToLayer(colliderParts, engine::LayerMask::nameToLayer(layerName));
}

// Walks both lists by the same index and stops at the shorter one. A part that is gone is skipped
// without shifting the pairs after it.
void vehicleHUDManager::setVehicleOriginalListLayer() {
    for (std::size_t i = 0; i < colliderParts.size() && i < colliderLayerIndexParts.size(); ++i)
        if (Collider* c = colliderParts[i].get()) c->sceneObject().setLayer(colliderLayerIndexParts[i]);
}

// Picks the first part whose own object carries a damage receiver, and gives null if no part does.
Collider* vehicleHUDManager::getVehicleCollider() const {
    for (const Ref<Collider>& part : colliderParts)
        if (Collider* c = part.get(); c && c->sceneObject().getComponent<vehicleDamageReceiver>())
            return c;
    return nullptr;
}

// Takes the occupants out one by one, pushes the ragdoll of those who have one and, if set,
// damages them. The direction carries the strength in its length; the velocity matters only as a
// possible damage amount.
void vehicleHUDManager::launchCharacterOnVehicleCollision(Vector3 collisionDirection,
                                                          float collisionVelocity) {
    IKDrivingSystem* rider = IKDrivingManager.get();
    if (!rider) return;
    // A copy, because each getting off below changes the rider system's own list.
    const std::vector<Ref<SceneObject>> aboard = rider->passengerGameObjectList;
    // Read before the loop, since the answer can change once the driver has left the seat.
    SceneObject* driver = getCurrentDriver();
    for (const Ref<SceneObject>& entry : aboard) {
        SceneObject* character = entry.get();
        if (!character) continue;
        // A driver who steers from afar is not thrown out with the others.
        if (character == driver && rider->canBeDrivenRemotely) continue;
        // Leaving the seat comes before the push, so the character is no longer handled as seated
        // when the force arrives.
        manualStartOrStopVehicle(false, character);
        // Getting off runs other code that may destroy the character. The ref is tested again
        // because the plain pointer taken above would not show it.
        if (!entry) continue;
        // A trigger does not block solid bodies, so the character's main collider cannot be caught
        // on the vehicle it is leaving.
        if (auto* motor = character->getComponent<playerController>())
            if (Collider* own = motor->mainCollider.get()) own->setIsTrigger(true);
        if (auto* devices = character->getComponent<usingDevicesSystem>()) {
            // The character is thrown away without walking out of reach, so the vehicle is taken
            // off its device list by hand and the icon is hidden.
            devices->removeDeviceFromListExternalCall(&sceneObject());
            devices->removeCurrentVehicle(&sceneObject());
            devices->disableIcon();
        }
        // Its ragdoll, when it has one, stops touching the vehicle and pushes the whole body.
        if (auto* ragdoll = character->getComponentInChildren<ragdollActivator>()) {
            if (ignoreRagdollCollider) {
                // The ragdoll is given plain pointers, so empty refs are filtered out. This has to
                // happen before the push, or the body could strike the vehicle at once.
                std::vector<Collider*> parts;
                for (const Ref<Collider>& c : colliderParts)
                    if (c) parts.push_back(c.get());
                ragdoll->ignoreCollisionWithBodyColliderList(parts);
            }
            ragdoll->pushFullCharacter(collisionDirection);
        }
        if (applyDamageToDriver) {
            // At an impact speed of 18 the character takes 18 when the speed counts as damage, and
            // the fixed amount otherwise.
            const float damage =
                useCollisionVelocityAsDamage ? collisionVelocity : collisionDamageAmount;
            SceneObject* self = &sceneObject();
            applyDamage::checkHealth(self, character, damage, collisionDirection,
                                     character->transform().position(), self, false, true,
                                     ignoreShieldOnLaunch, false, false, false, -1, -1);
        }
    }
}

// Runs the launch with set values instead of a real collision. No origin is subtracted, because
// the debug position already counts as a direction. With no offset, a position of (0, 0, 4) and a
// force of 5, the push is (0, 0, 5).
void vehicleHUDManager::debugLaunchCharacterOnVehicleCollision() {
    updatePassengersInVehicleCheckState();
    if (!passengersOnVehicle || !launchDriverOnCollision) return;
    const Transform& t = transform();
    const Vector3 offset = launchDirectionOffset == Vector3::zero()
                               ? Vector3::zero()
                               : t.right() * launchDirectionOffset.x +
                                     t.up() * launchDirectionOffset.y +
                                     t.forward() * launchDirectionOffset.z;
    Vector3 direction = offset + debugLaunchCharacterPosition;
    direction = direction.magnitude() > 0.00001f ? direction.normalized() : Vector3::zero();
    launchCharacterOnVehicleCollision(direction * std::max(extraCollisionForce, 1.0f),
                                      debugLaunchCharacterSpeed);
}

// Updates the hub after a character got on or off. Only a change on the driver's seat alters the
// driving state; other seats refresh the passenger flag and raise the events.
void vehicleHUDManager::setPassengerState(bool passengerOnDriverSeat) {
    updatePassengersInVehicleCheckState();
    passengerGettingOnOffEvent.invoke();
    vehicleController* controller = mainVehicleController.get();
    if (passengerOnDriverSeat) {
        // This is a flip, so it is right only if isBeingDriven matched the seat before.
        // addOrRemovePassengerToVehicle clears a computer driver's state beforehand for that
        // reason.
        isBeingDriven = !isBeingDriven;
        changeVehicleStateEvent.invoke();
        // changeVehicleState is not told which state is wanted, so it is left out when the vehicle
        // starts to be driven and the controller is already active.
        if (controller && (!isBeingDriven || !controller->isDrivingActive()))
            controller->changeVehicleState();
        setWeaponState(isBeingDriven);
    }
    if (isBeingDriven)
        callEventOnGetOn();
    else
        callEventOnGetOff();
    if (!isBeingDriven && controller && controller->vehicleControllerSettings.autoBrakeOnGetOff)
        controller->activateAutoBrakeOnGetOff();
}

// Must be called after the rider system's list has changed, as the flag does not follow it by
// itself. Without a rider system nobody counts as aboard.
void vehicleHUDManager::updatePassengersInVehicleCheckState() {
    const IKDrivingSystem* rider = IKDrivingManager.get();
    passengersOnVehicle = rider && !rider->passengerGameObjectList.empty();
}

// Sets the driving state to the given value instead of flipping it, and uses the passenger's
// present position as the place to get off, so no free spot is looked for.
void vehicleHUDManager::manualStartOrStopVehicle(bool state, SceneObject* passenger) {
    if (state)
        callEventOnGetOn();
    else
        callEventOnGetOff();
    disableUnlockedCursor();
    vehicleGravityControl* gravity = vehicleGravitymanager.get();
    const Vector3 up = gravity ? gravity->getCurrentNormal() : Vector3::up();
    if (IKDrivingSystem* rider = IKDrivingManager.get(); rider && passenger)
        rider->startOrStopVehicle(passenger, passengersParent.get(), up,
                                  passenger->transform().position());
    isBeingDriven = state;
    passengersOnVehicle = false;
    changeVehicleStateEvent.invoke();
    if (vehicleController* controller = mainVehicleController.get())
        controller->changeVehicleState();
}

// With passengers aboard this can only switch driving on, and does nothing if it is on already.
// With nobody aboard it flips the state, so it also serves to stop the computer driver.
void vehicleHUDManager::activaAIVehicle() {
    updatePassengersInVehicleCheckState();
    if (passengersOnVehicle) {
        if (isBeingDriven) return;
        isBeingDriven = true;
    } else {
        isBeingDriven = !isBeingDriven;
    }
    changeVehicleStateEvent.invoke();
    if (vehicleController* controller = mainVehicleController.get())
        controller->changeVehicleState();
}

// A repeated value returns early. The flip is requested only where the driving state disagrees
// with the new setting: switched on while undriven it starts the vehicle, and switched off while
// driven it asks to stop it.
void vehicleHUDManager::setUsedByAIState(bool state) {
    if (usedByAI == state) return;
    usedByAI = state;
    if ((usedByAI && !isBeingDriven) || (!usedByAI && isBeingDriven)) activaAIVehicle();
}

SceneObject* vehicleHUDManager::getCurrentDriver() {
    IKDrivingSystem* rider = IKDrivingManager.get();
    return rider ? rider->getcurrentDriver() : nullptr;
}

bool vehicleHUDManager::isVehicleFull() {
    IKDrivingSystem* rider = IKDrivingManager.get();
    return rider && rider->isVehicleFull();
}

void vehicleHUDManager::callEventOnGetOn() {
    if (useEventsOnStateChanged && eventOnGetOn.hasBoundCallbacks()) eventOnGetOn.invoke();
}

void vehicleHUDManager::callEventOnGetOff() {
    if (useEventsOnStateChanged && eventOnGetOff.hasBoundCallbacks()) eventOnGetOff.invoke();
}

// The passengers must be noted down and their collisions switched off before the rider system
// throws them out, or they could hit the vehicle on their way.
void vehicleHUDManager::ejectFromVehicle() {
    callEventOnGetOff();
    disableUnlockedCursor();
    IKDrivingSystem* rider = IKDrivingManager.get();
    if (rider)
        for (const Ref<SceneObject>& passenger : rider->passengerGameObjectList)
            previousPassengerGameObjectList.push_back(passenger);
    // The thrown-out characters pass through the vehicle from the moment they leave it.
    checkIgnorPassengersCollidersState();
    if (rider) rider->ejectVehiclePassengersOnSelfDestruct(ejectPassengerForce);
    passengerGettingOnOffEvent.invoke();
    passengersOnVehicle = false;
    // The controller is told only if the vehicle was being driven, because changeVehicleState on
    // an idle vehicle would be a change nobody asked for.
    if (isBeingDriven) {
        isBeingDriven = false;
        changeVehicleStateEvent.invoke();
        if (vehicleController* controller = mainVehicleController.get())
            controller->changeVehicleState();
    }
}

void vehicleHUDManager::checkTriggerInfo(Collider& col, bool isEnter) {
    if (destroyed) return;
    // Shifts the mask so that the bit of the collider's layer comes last. With a mask of 256,
    // layer 8 gives 1 and passes, while layer 9 gives 0 and is turned away.
    if (((layerForPassengers >> col.sceneObject().layer()) & 1) == 0) return;
    if (IKDrivingSystem* rider = IKDrivingManager.get()) rider->checkTriggerInfo(col, isEnter);
}

void vehicleHUDManager::onTriggerEnter(Collider& other) {
    checkTriggerInfo(other, true);
}
void vehicleHUDManager::onTriggerExit(Collider& other) {
    checkTriggerInfo(other, false);
}

// Without a rigidbody the result is a default vector, so callers need no null test.
Vector3 vehicleHUDManager::currentVehicleVelocity() const {
    const Rigidbody* body = mainRigidbody.get();
    return body ? body->velocity() : Vector3();
}

bool vehicleHUDManager::currentDriverIsAI() {
    // The seat's answer: a driver hidden from computer-run characters still counts.
    const IKDrivingSystem* rider = IKDrivingManager.get();
    return rider && rider->currentDriverIsAI();
}

// Answers false when there is no controller, so false does not prove that the vehicle is in the
// air.
bool vehicleHUDManager::isVehicleOnGround() {
    vehicleController* controller = mainVehicleController.get();
    return controller && controller->isVehicleOnGround();
}

void vehicleHUDManager::activateAutoBrakeOnGetOff() {
    if (vehicleController* controller = mainVehicleController.get())
        controller->activateAutoBrakeOnGetOff();
}

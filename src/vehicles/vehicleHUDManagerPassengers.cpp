// The passenger side of the hub: the vehicle as a device, whether anybody is aboard and whether
// it is driven, getting on and off, computer drivers, ejection and the passenger triggers.
#include <string>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "src/character/playerController.h"
#include "src/vehicles/IKDrivingSystem.h"
#include "src/vehicles/vehicleController.h"
#include "src/vehicles/vehicleHUDManager.h"

void vehicleHUDManager::activateDevice() {
    // A human driver is never thrown out: a character using a vehicle that a human drives only
    // tries to take a free seat. Taking over from a computer-run driver comes with vehicle AI.
    addOrRemovePassengerToVehicle();
}

// Puts the current passenger on the vehicle or takes them off, depending on where they are now. It
// stops early without a rider system or a passenger.
void vehicleHUDManager::addOrRemovePassengerToVehicle() {
    IKDrivingSystem* rider = IKDrivingManager.get();
    SceneObject* passenger = currentPassenger.get();
    if (!rider || !passenger) return;
    // A full vehicle turns away newcomers but still lets those aboard get off.
    if (isVehicleFull() && !rider->isPassengerAboard(passenger)) return;
    // With a computer driver and nobody aboard, the driven flag is cleared first.
    // setPassengerState flips that flag, so a character taking the driver seat then ends with
    // true; left set, it would flip to false.
    if (usedByAI && isBeingDriven) {
        updatePassengersInVehicleCheckState();
        // The computer driver's driving state gives way to the character.
        if (!passengersOnVehicle) isBeingDriven = false;
    }
    // The position (-1, -1, -1) is the rider's answer for no usable place, and nothing has been
    // changed for the passenger at that point.
    const Vector3 place = rider->getPassengerGetOffPosition(passenger);
    if (place == Vector3(-1, -1, -1)) return;
    const bool onDriverSeat =
        rider->startOrStopVehicle(passenger, passengersParent.get(), Vector3::up(), place);
    // The ignore flag works for one call: it skips the state change this time and is cleared
    // whether or not it was set.
    if (!ignoreSettingPassengerStateActive) setPassengerState(onDriverSeat);
    ignoreSettingPassengerStateActive = false;
}

// Must run after the rider has moved the passenger, because the aboard flag is read from the
// rider's list.
void vehicleHUDManager::setPassengerState(bool passengerOnDriverSeat) {
    updatePassengersInVehicleCheckState();
    passengerGettingOnOffEvent.invoke();
    vehicleController* controller = mainVehicleController.get();
    if (passengerOnDriverSeat) {
        // Getting on the driver seat and leaving it share this path, so the flag is flipped: false
        // to true on entry, true to false on exit. Other seats leave it alone.
        isBeingDriven = !isBeingDriven;
        changeVehicleStateEvent.invoke();
        // A controller that is already driving is not switched again when a driver gets on; when
        // the driver leaves it is always told.
        if (controller && (!isBeingDriven || !controller->isDrivingActive()))
            controller->changeVehicleState();
        setWeaponState(isBeingDriven);
    }
    // The event follows whether the vehicle is driven now, not which seat the passenger used.
    if (isBeingDriven)
        callEventOnGetOn();
    else
        callEventOnGetOff();
    if (!isBeingDriven && controller && controller->vehicleControllerSettings.autoBrakeOnGetOff)
        controller->activateAutoBrakeOnGetOff();
}

// The driver counts as a passenger here. Without a rider system the vehicle counts as empty.
void vehicleHUDManager::updatePassengersInVehicleCheckState() {
    const IKDrivingSystem* rider = IKDrivingManager.get();
    passengersOnVehicle = rider && !rider->passengerGameObjectList.empty();
}

// Sets the driven state to the given value instead of flipping it. The passenger's own position
// serves as the get-off place, so the search for a free one is skipped.
void vehicleHUDManager::manualStartOrStopVehicle(bool state, SceneObject* passenger) {
    if (state)
        callEventOnGetOn();
    else
        callEventOnGetOff();
    if (IKDrivingSystem* rider = IKDrivingManager.get(); rider && passenger)
        rider->startOrStopVehicle(passenger, passengersParent.get(), Vector3::up(),
                                  passenger->transform().position());
    isBeingDriven = state;
    passengersOnVehicle = false;
    changeVehicleStateEvent.invoke();
    if (vehicleController* controller = mainVehicleController.get())
        controller->changeVehicleState();
}

// With passengers aboard this can only turn driving on, and a vehicle already driven is left
// alone. An empty vehicle is flipped, so two calls in a row cancel out.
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

void vehicleHUDManager::setUsedByAIState(bool state) {
    // Repeats are dropped here because activaAIVehicle may flip the state.
    if (usedByAI == state) return;
    usedByAI = state;
    // Flips only when the driven flag disagrees with the new setting: computer use beginning on an
    // idle vehicle, or ending on a driven one.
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

void vehicleHUDManager::ejectFromVehicle() {
    callEventOnGetOff();
    IKDrivingSystem* rider = IKDrivingManager.get();
    if (rider) {
        // The passengers are recorded before the ejection, so the record does not depend on what
        // the rider does with its own list.
        for (const Ref<SceneObject>& passenger : rider->passengerGameObjectList)
            previousPassengerGameObjectList.push_back(passenger);
        rider->ejectVehiclePassengersOnSelfDestruct(ejectPassengerForce);
    }
    passengerGettingOnOffEvent.invoke();
    passengersOnVehicle = false;
    // An undriven vehicle has no driving state to end, so its controller and the state event are
    // left alone.
    if (isBeingDriven) {
        isBeingDriven = false;
        changeVehicleStateEvent.invoke();
        if (vehicleController* controller = mainVehicleController.get())
            controller->changeVehicleState();
    }
}

void vehicleHUDManager::checkTriggerInfo(Collider& col, bool isEnter) {
    if (destroyed) return;
    // Tests the collider's layer as one bit of the mask. For layer 8 a mask of 256 shifted right
    // by 8 gives 1 and passes, while a mask of 128 gives 0 and is ignored.
    if (((layerForPassengers >> col.sceneObject().layer()) & 1) == 0) return;
    if (IKDrivingSystem* rider = IKDrivingManager.get()) rider->checkTriggerInfo(col, isEnter);
}

void vehicleHUDManager::onTriggerEnter(Collider& other) {
    checkTriggerInfo(other, true);
}
void vehicleHUDManager::onTriggerExit(Collider& other) {
    checkTriggerInfo(other, false);
}

Vector3 vehicleHUDManager::currentVehicleVelocity() const {
    const Rigidbody* body = mainRigidbody.get();
    return body ? body->velocity() : Vector3();
}

// Asks the driver object itself rather than the vehicle's usedByAI flag. No driver, or one without
// a playerController, gives false.
bool vehicleHUDManager::currentDriverIsAI() {
    SceneObject* driver = getCurrentDriver();
    const playerController* motor = driver ? driver->getComponent<playerController>() : nullptr;
    return motor && motor->usedByAI;
}

bool vehicleHUDManager::isVehicleOnGround() {
    vehicleController* controller = mainVehicleController.get();
    return controller && controller->isVehicleOnGround();
}

void vehicleHUDManager::activateAutoBrakeOnGetOff() {
    if (vehicleController* controller = mainVehicleController.get())
        controller->activateAutoBrakeOnGetOff();
}

/*
 * Watches the devices near a player and, when the detected one is a vehicle, shows its free seats
 * and entry keys and lets the player get in as driver or passenger. A task polls on each fixed
 * update and refills the panel when the detected device changes. The two input methods, reachable
 * by message name, rely on the state stored by that refill and hand the player to the vehicle's
 * rider system. While a vehicle is offered, the ordinary use button is off.
 */
#include "src/vehicles/hud/vehicleInteractionPanelSystem.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/applyDamage.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

namespace {
void show(SceneObject* object, bool state) {
    if (object && object->activeSelf() != state) object->setActive(state);
}
}  // namespace

const engine::MessageTable* vehicleInteractionPanelSystem::messageTable() const {
    using P = vehicleInteractionPanelSystem;
    // Built on the first call and shared by all instances. Senders find the methods by these
    // strings, so renaming a method must leave its string alone.
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("inputEnterOnVehicleAsDriver", &P::inputEnterOnVehicleAsDriver)
            .add("inputEnterOnVehicleAsPassenger", &P::inputEnterOnVehicleAsPassenger);
    return &table;
}

void vehicleInteractionPanelSystem::start() {
    // The setting is read here only for starting the task, so turning it on later does not begin
    // the polling.
    if (vehicleInteractionEnabled) updateCoroutine = startTask(updateTask());
}

engine::Task vehicleInteractionPanelSystem::updateTask() {
    for (;;) {
        updateSystem();
        co_await engine::waitForFixedUpdate();
    }
}

void vehicleInteractionPanelSystem::stopUpdateCoroutine() {
    stopTask(updateCoroutine);
}

void vehicleInteractionPanelSystem::updateSystem() {
    const playerController* motor = mainPlayerController.get();
    // Leaves the stored vehicle untouched during driving; the passenger input needs it to change
    // seats.
    if (motor && motor->isPlayerDriving()) return;
    usingDevicesSystem* devices = mainUsingDevicesSystem.get();
    if (devices && devices->anyDeviceDetected()) {
        currentDeviceDetected = devices->getCurrentDeviceToUse();
        // Refilling only on a change means the seat and driver values are those read at detection,
        // not refreshed while the same device stays current.
        if (currentDeviceDetected.get() != previousDeviceDetected.get()) {
            previousDeviceDetected = currentDeviceDetected;
            setCurrentVehicleDetected(currentDeviceDetected.get());
        }
    } else if (vehicleDetected) {
        setCurrentVehicleDetected(nullptr);
        currentDeviceDetected = previousDeviceDetected = nullptr;
    }
}

void vehicleInteractionPanelSystem::setCurrentVehicleDetected(SceneObject* newVehicle) {
    if (!vehicleInteractionEnabled) return;
    currentVehicleGameObject = newVehicle;
    // Reset before the tests below, so that null or a device that is not a vehicle leaves nothing
    // to enter and the plain use button working.
    vehicleDetected = false;
    usingDevicesSystem* devices = mainUsingDevicesSystem.get();
    if (devices) devices->setUseDeviceButtonEnabledState(true);
    if (!newVehicle || !applyDamage::isVehicle(newVehicle)) return;
    vehicleDetected = true;
    vehicleHUDManager* hub = newVehicle->getComponentInChildren<vehicleHUDManager>();
    currentVehicleHUDManager = hub;
    if (!hub) return;
    IKDrivingSystem* rider = hub->IKDrivingManager.get();
    currentIKDrivingSystem = rider;
    numberOfVehicleSeats = rider ? rider->getVehicleSeatsAmount() : 0;
    // Shows one icon fewer than there are seats: with 4 seats, icons 0 to 2 are on and the rest
    // off. The index is cast to int because without a rider system the limit is -1, which an
    // unsigned comparison would turn into a huge number and show every icon.
    for (std::size_t i = 0; i < vehicleSeatsAvailableIconList.size(); ++i)
        show(vehicleSeatsAvailableIconList[i].get(),
             static_cast<int>(i) < numberOfVehicleSeats - 1);
    isVehicleBeingDriven = rider && rider->isVehicleBeingDriven();
    arePassengerSeatsFull = rider && rider->arePassengerSeatsFull();
    show(vehiclePassengerIconPanel.get(), !arePassengerSeatsFull);
    show(vehicleDriverIconPanel.get(), !isVehicleBeingDriven);
    playerInputManager* input = mainPlayerInputManager.get();
    if (!isVehicleBeingDriven && input && vehicleDriverText) {
        const std::string key = input->getButtonKey(enterVehicleAsDriverInputName);
        // An input without a key keeps the text that was there.
        if (!key.empty()) vehicleDriverText->text = key;
    }
    if (input && vehiclePassengerText) {
        const std::string key = input->getButtonKey(enterVehicleAsPassengerInputName);
        if (!key.empty()) vehiclePassengerText->text = key;
    }
    isVehicleFull = rider && rider->isVehicleFull();
    show(vehicleFullPanel.get(), !isVehicleFull);
    // The plain use action does not also enter the vehicle.
    if (devices) devices->setUseDeviceButtonEnabledState(false);
}

// Forgetting the previous device makes the same vehicle count as new if it is detected again.
// `currentVehicleGameObject` is kept for a later change of seat.
void vehicleInteractionPanelSystem::clearDetection() {
    if (usingDevicesSystem* devices = mainUsingDevicesSystem.get())
        devices->setUseDeviceButtonEnabledState(true);
    vehicleDetected = false;
    currentDeviceDetected = previousDeviceDetected = nullptr;
}

void vehicleInteractionPanelSystem::inputEnterOnVehicleAsDriver() {
    const playerController* motor = mainPlayerController.get();
    if (!vehicleInteractionEnabled || isVehicleFull || isVehicleBeingDriven ||
        (motor && motor->isPlayerDriving()))
        return;
    // A negative time, also used when there is no controller, skips the delay. After getting off
    // at 10.0 s, a press at 10.2 s is refused and one at 10.4 s goes through.
    const float lastDriving = motor ? motor->getLastTimeDriving() : -1;
    if (lastDriving >= 0 && engine::Time::time() < lastDriving + 0.3f) {
        if (showDebugPrint)
            Debug::log(
                "trying to enter again on vehicle after getting off in a short amount of "
                "time, cancelling",
                this);
        return;
    }
    if (!vehicleDetected) return;
    if (IKDrivingSystem* rider = currentIKDrivingSystem.get())
        rider->setDriverExternally(&sceneObject());
    clearDetection();
}

void vehicleInteractionPanelSystem::inputEnterOnVehicleAsPassenger() {
    if (!vehicleInteractionEnabled || isVehicleFull || arePassengerSeatsFull) return;
    const playerController* motor = mainPlayerController.get();
    usingDevicesSystem* devices = mainUsingDevicesSystem.get();
    if (motor && motor->isPlayerDriving()) {
        // From the driver's seat: the vehicle is the only device, used at once.
        SceneObject* vehicle = currentVehicleGameObject.get();
        if (!devices || !vehicle) return;
        // Emptying the list first keeps another nearby device from being picked as the closest, so
        // the use call acts on this vehicle.
        devices->clearDeviceList();
        devices->addDeviceToList(vehicle);
        devices->updateClosestDeviceList();
        devices->setCurrentVehicle(vehicle);
        devices->useCurrentDevice(vehicle);
        return;
    }
    if (!vehicleDetected) return;
    if (IKDrivingSystem* rider = currentIKDrivingSystem.get())
        rider->setPassengerExternally(&sceneObject());
    clearDetection();
}

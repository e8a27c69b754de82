/*
 * Repeats a check of the main camera against the current water box while the underwater state is
 * on, and raises an event at each crossing. Switching the state on starts the loop, and switching
 * it off stops it. cameraBelowWater holds the last known side, so an unchanged result raises
 * nothing.
 */
#include "src/core/physics/vehiclePassengerUnderwater.h"

#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/math/bounds.h"
#include "engine/physics/boxCollider.h"

void vehiclePassengerUnderwater::setVehiclePassengerUnderwaterState(bool state) {
    // A request for the state already held is dropped, so listeners hear one event per change.
    if (!passengerUnderWaterStateEnabled || state == vehiclePassengerUnderwaterActive) return;
    vehiclePassengerUnderwaterActive = state;
    if (state) {
        updateSystemCoroutine();
        if (useEventsOnUnderwaterStateChange) eventOnStartUnderWater.invoke();
    } else {
        stopUpdateCoroutine();
        // The loop that reports the camera leaving has just been stopped, so an open camera phase
        // is ended here, ahead of the vehicle's own end event.
        if (cameraBelowWater) eventOnCameraUnderWaterEnd.invoke();
        cameraBelowWater = false;
        if (useEventsOnUnderwaterStateChange) eventOnEndUnderwater.invoke();
    }
}

void vehiclePassengerUnderwater::setCurrentSwimTrigger(BoxCollider* newTrigger) {
    currentSwimTrigger = newTrigger;
    currentSwimTriggerLocated = newTrigger != nullptr;
}

void vehiclePassengerUnderwater::disableVehiclePassengerUnderwaterStateWithoutCallingEvents() {
    if (!vehiclePassengerUnderwaterActive) return;
    vehiclePassengerUnderwaterActive = false;
    cameraBelowWater = false;
    stopUpdateCoroutine();
}

void vehiclePassengerUnderwater::updateSystemCoroutine() {
    // Stopping first keeps a second call from leaving two loops running.
    stopUpdateCoroutine();
    updateCoroutine = startTask(updateTask());
}

void vehiclePassengerUnderwater::stopUpdateCoroutine() {
    stopTask(updateCoroutine);
}

engine::Task vehiclePassengerUnderwater::updateTask() {
    for (;;) {
        updateSystem();
        co_await engine::waitForFixedUpdate();
    }
}

void vehiclePassengerUnderwater::updateSystem() {
    // A water box that was set and has since gone counts as none.
    if (!currentSwimTriggerLocated || !currentSwimTrigger || !mainCameraTransform) return;
    const bool inside = currentSwimTrigger->bounds().contains(mainCameraTransform->position());
    if (inside && !cameraBelowWater) {
        eventOnCameraUnderWaterStart.invoke();
        cameraBelowWater = true;
    } else if (!inside && cameraBelowWater) {
        eventOnCameraUnderWaterEnd.invoke();
        cameraBelowWater = false;
    }
}

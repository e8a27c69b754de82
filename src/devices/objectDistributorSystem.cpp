/*
 * Hands out copies of a template one at a time, as a cycle of two tasks. spawnObject takes a unit
 * and starts dispense(), which opens the machine and creates the copy; onTriggerExit sees that
 * copy leave and starts close(), which makes the machine usable again or reports that it is empty.
 * objectSpawned marks the open half of the cycle, and both tasks share one handle, so starting one
 * ends the other.
 */
#include "src/devices/objectDistributorSystem.h"

#include <string>

#include "engine/animation/animation.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/usingDevicesSystem.h"

void objectDistributorSystem::start() {
    if (!useSpawnLimit) {
        if (engine::Text* text = unitsText.get()) text->sceneObject().setActive(false);
        return;
    }
    // The count starts full here, and spawnObject lowers it as each dispense begins, not when the
    // copy is taken. With spawnLimit 3 the text shows 3, then 2, 1 and 0, and a fourth call is
    // refused.
    currentUnitsAmount = spawnLimit;
    showUnits();
}

void objectDistributorSystem::showUnits() {
    if (!useUnitsText) return;
    if (engine::Text* text = unitsText.get()) text->text = std::to_string(currentUnitsAmount);
}

void objectDistributorSystem::spawnObject() {
    if (!distributorEnabled) return;
    // One copy at a time, and never more copies than units: a call from scene data while the
    // machine is open or empty would otherwise hand out copies it does not have.
    if (objectSpawned || (useSpawnLimit && currentUnitsAmount <= 0)) return;
    if (useSpawnLimit) {
        --currentUnitsAmount;
        showUnits();
    }
    // close() may still be waiting for its animation. Left running, it would turn the trigger back
    // on while the new copy waits to be taken.
    stopTask(playAnimationCoroutine);
    playAnimationCoroutine = startTask(dispense());
}

engine::Task objectDistributorSystem::dispense() {
    // Set ahead of the events, so that a spawnObject call made from one of their listeners is
    // refused.
    objectSpawned = true;
    removeDeviceFromList();
    if (Collider* trigger = mainCollider.get()) trigger->setEnabled(false);
    eventOnOpenDistributor.invoke();
    if (SceneObject* original = objectToSpawn.get()) {
        const Vector3 at = positionToSpawn ? positionToSpawn->position() : transform().position();
        const Quaternion turn =
            positionToSpawn ? positionToSpawn->rotation() : transform().rotation();
        SceneObject& copy = engine::instantiate(*original, at, turn);
        copy.setActive(true);
        currentObjectSpawned = &copy;
    }
    co_await engine::waitForSeconds(0.01f);
    if (useEventOnObjectInstatiated) evenOnObjectInstantiated.invoke(currentObjectSpawned.get());
    while (mainAnimation && mainAnimation->isPlaying(animationName)) co_await engine::nextFrame();
}

void objectDistributorSystem::onTriggerExit(Collider& other) {
    if (!objectSpawned || !currentObjectSpawned) return;
    // Other objects pass through the trigger too; only the departure of the current copy closes
    // the machine.
    if (&other.sceneObject() != currentObjectSpawned.get()) return;
    objectSpawned = false;
    currentObjectSpawned = nullptr;
    stopTask(playAnimationCoroutine);
    playAnimationCoroutine = startTask(close());
}

engine::Task objectDistributorSystem::close() {
    // The event comes before the wait so that an animation started by a listener is waited for as
    // well.
    eventOnCloseDistributor.invoke();
    while (mainAnimation && mainAnimation->isPlaying(animationName)) co_await engine::nextFrame();
    // With no units left the trigger stays disabled, as dispense() left it. A limit of 1 gets here
    // after its first copy is taken.
    if (useSpawnLimit && currentUnitsAmount <= 0) {
        eventOnEmptyUnits.invoke();
        removeDeviceFromList();
        co_return;
    }
    if (Collider* trigger = mainCollider.get()) trigger->setEnabled(true);
}

void objectDistributorSystem::removeDeviceFromList() {
    electronicDevice* adapter = electronicDeviceManager.get();
    // Without an adapter or a current player there is no device list to update, and the call ends
    // quietly. The object removed is the adapter's, which need not be the one carrying this
    // component.
    if (!adapter) return;
    currentPlayer = adapter->getCurrentPlayer();
    SceneObject* player = currentPlayer.get();
    if (!player) return;
    usingDevicesManager = player->getComponent<usingDevicesSystem>();
    if (usingDevicesSystem* devices = usingDevicesManager.get())
        devices->removeDeviceFromListExternalCall(&adapter->sceneObject());
}

const engine::MessageTable* objectDistributorSystem::messageTable() const {
    using self = objectDistributorSystem;
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("spawnObject", &self::spawnObject)
            .add("stopDistributorCoroutine", &self::stopDistributorCoroutine)
            .add("removeDeviceFromList", &self::removeDeviceFromList);
    return &table;
}

/*
 * Changes to the amount go through one operation that clamps it and, at either end of the range,
 * hands over to the empty or the full state. Those two states find the carrier, write the amount
 * into its inventory and raise the events. Wear can also start a delayed refill, which raises the
 * amount frame by frame and ends in the full state.
 */
#include "src/items/durability/durabilityInfo.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/menus/itemNumberText.h"

// Sets the broken flag silently, so an object equipped at 0 does not raise its empty events again
// at the next update.
void durabilityInfo::initializeDurabilityValue(float amount) {
    durabilityAmount = amount;
    objectIsBroken = amount <= 0;
}

void durabilityInfo::repairObjectFully() {
    addOrRemoveDurabilityAmountToObjectByName(maxDurabilityAmount, true);
}

void durabilityInfo::breakFullDurability() {
    addOrRemoveDurabilityAmountToObjectByName(0, true);
}

void durabilityInfo::addOrRemoveDurabilityAmountToObjectByName(float newAmount,
                                                               bool setAmountAsCurrentValue) {
    // Invulnerability blocks repairs and direct settings as well as wear.
    if (invulnerabilityActive) return;
    // With a maximum of 100 and 30 left, -40 gives -10 and ends at 0, while +80 gives 110 and ends
    // at 100.
    const float amount = setAmountAsCurrentValue ? newAmount : durabilityAmount + newAmount;
    durabilityAmount = amount;
    if (amount <= 0) {
        // Clamped before the call because updateDurabilityAmountState copies this value into the
        // inventory. The broken flag is left to that method, which needs the old flag to raise the
        // events once.
        durabilityAmount = 0;
        updateDurabilityAmountState();
    } else {
        if (amount >= maxDurabilityAmount) {
            durabilityAmount = maxDurabilityAmount;
            setFullDurabilityState();
        }
        objectIsBroken = false;
    }
    if (showDebugPrint) engine::Debug::log(objectName + " " + itemNumberText(durabilityAmount));
    // Looks at the argument, not the result, so breakFullDurability, which passes 0, starts no
    // refill. Further wear restarts the wait: with a delay of 3 seconds, hits at 0 and 2 seconds
    // start the refill at 5.
    if (newAmount < 0 && activateRegenerationAfterDelay) {
        stopTask(pauseTask);
        pauseTask = startTask(pauseBeforeRegeneration());
    }
}

bool durabilityInfo::locateCharacter() {
    if (followsCarrier()) {
        // The object may have changed hands: the carrier of now receives the writes.
        SceneObject* before = mainCharacterGameObject.get();
        getMainCharacterGameObject();
        if (mainCharacterGameObject.get() != before) {
            // The cached inventory belongs to the former carrier, so it is dropped and looked up
            // again on the new one.
            currentInventoryManager = nullptr;
            currentInventoryManagerLocated = false;
        }
        characterLocated = static_cast<bool>(mainCharacterGameObject);
        return characterLocated;
    }
    if (!characterLocated) {
        if (!mainCharacterGameObject) getMainCharacterGameObject();
        characterLocated = static_cast<bool>(mainCharacterGameObject);
    }
    return characterLocated && mainCharacterGameObject;
}

inventoryManager* durabilityInfo::carrierInventory() {
    if (!currentInventoryManagerLocated && mainCharacterGameObject) {
        currentInventoryManager = mainCharacterGameObject->getComponent<inventoryManager>();
        // Marked as located only on success, so a carrier without an inventory is asked again at
        // the next write.
        currentInventoryManagerLocated = static_cast<bool>(currentInventoryManager);
    }
    return currentInventoryManager.get();
}

void durabilityInfo::updateDurabilityAmountState() {
    // Without a carrier neither the events nor the broken flag change, and nothing is written.
    if (!locateCharacter()) return;
    if (durabilityAmount <= 0 && !objectIsBroken) {
        if (useEventOnEmptyDurability) eventOnEmptyDurability.invoke();
        if (useRemoteEventOnEmptyDurability)
            if (auto* events = mainCharacterGameObject->getComponent<remoteEventSystem>())
                for (const std::string& name : remoteEventListOnEmptyDurability)
                    events->callRemoteEvent(name);
        // Set after the events; from then on further updates at 0 only write the amount.
        objectIsBroken = true;
    }
    if (inventoryManager* inventory = carrierInventory())
        inventory->addOrRemoveDurabilityAmountToObjectByName(objectName, inventoryObjectIndex,
                                                             durabilityAmount, true);
}

void durabilityInfo::setFullDurabilityState() {
    if (!locateCharacter()) return;
    objectIsBroken = false;
    durabilityAmount = maxDurabilityAmount;
    if (inventoryManager* inventory = carrierInventory())
        inventory->addOrRemoveDurabilityAmountToObjectByName(objectName, inventoryObjectIndex,
                                                             maxDurabilityAmount, true);
    if (useEventOnRefilledDurability) eventOnRefilledDurability.invoke();
}

void durabilityInfo::setInvulnerabilityActiveState(bool state) {
    invulnerabilityActive = state;
    if (state && useEventOnInvulnerabilityActive) eventOnInvulnerabilityActive.invoke();
}

engine::Task durabilityInfo::pauseBeforeRegeneration() {
    regenerationAfterDelayActive = true;
    co_await engine::waitForSeconds(delayToActivateRegeneration);
    startRegeneration();
    regenerationAfterDelayActive = false;
}

void durabilityInfo::startRegeneration() {
    stopTask(refillTask);
    // A refill stopped midway leaves regenerationActive set, so the partly refilled amount is
    // written before a new refill starts.
    if (regenerationActive) updateDurabilityAmountState();
    regenerationAfterDelayActive = false;
    regenerationActive = false;
    refillTask = startTask(regenerate());
}

engine::Task durabilityInfo::regenerate() {
    // The object stops being broken as soon as the refill begins, not when it is full.
    objectIsBroken = false;
    regenerationActive = true;
    while (true) {
        // The speed is in units per second: at 4, going from 30 to 100 takes 17.5 seconds. The
        // inventory receives the amount at the end, through setFullDurabilityState.
        durabilityAmount += engine::Time::deltaTime() * regenerationSpeed;
        if (durabilityAmount >= maxDurabilityAmount) {
            durabilityAmount = maxDurabilityAmount;
            break;
        }
        co_await engine::nextFrame();
    }
    regenerationActive = false;
    setFullDurabilityState();
}

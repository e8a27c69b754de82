/*
 * Keeps the in-use state of a device and tells the rest of the scene when it changes. Use messages
 * arrive at activateDevice, which may refuse them, while trigger contacts arrive at
 * checkTriggerInfo; both change the state through setDeviceState, which moves the camera or object
 * and fires the callbacks. playerFoundList holds the players counted as inside, and the list
 * methods near the end walk it to reach each player's usingDevicesSystem. currentPlayer is the one
 * user passed to the movers, so it has to be set before the device goes into use.
 */
#include "src/devices/electronicDevice.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/messageArgument.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "src/core/events/QRNConditionInfo.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/devices/moveCameraToDevice.h"
#include "src/devices/moveDeviceToCamera.h"
#include "src/devices/usingDevicesSystem.h"

namespace {

// Gives null both for a missing player and for one without the component, so callers need a single
// test.
usingDevicesSystem* devicesOf(SceneObject* player) {
    return player ? player->getComponent<usingDevicesSystem>() : nullptr;
}

}  // namespace

void electronicDevice::start() {
    if (!cameraMovementManager) cameraMovementManager = getComponent<moveCameraToDevice>();
    if (!deviceMovementManager) deviceMovementManager = getComponent<moveDeviceToCamera>();
}

void electronicDevice::update() {
    if (!playerInside || !activateEventOnTriggerStay) return;
    // With a rate of 2 and a last event at 10, the next fires on the first frame later than 12.
    // Leaving the trigger sets the last time back to 0, so a new visit does not wait for the old
    // interval.
    if (Time::time() > lastTimeEventOnTriggerStay + eventOnTriggerStayRate) {
        triggerStayEvent.invoke();
        lastTimeEventOnTriggerStay = Time::time();
    }
}

void electronicDevice::debugPrint(const std::string& text) {
    if (showDebugPrint) Debug::log(text, this);
}

void electronicDevice::onTriggerEnter(Collider& other) {
    checkTriggerInfo(other, true);
}

void electronicDevice::onTriggerExit(Collider& other) {
    checkTriggerInfo(other, false);
}

// ---- the two use messages ----

void electronicDevice::setCurrentUser(SceneObject* newPlayer) {
    // The user is fixed while the device is in use; otherwise the movers would be handed a
    // different player halfway through.
    if (usingDevice) return;
    currentPlayer = newPlayer;
    if (moveCameraToDevice* mover = cameraMovementManager.get())
        mover->setCurrentPlayer(currentPlayer.get());
    if (moveDeviceToCamera* mover = deviceMovementManager.get())
        mover->setCurrentPlayer(currentPlayer.get());
}

// Each gate returns before any state changes, so a refused press has no effect beyond the optional
// unable-to-use event. The start condition is asked only when idle and the stop condition only
// when in use.
void electronicDevice::activateDevice() {
    debugPrint("checking to activateDevice");
    if (!deviceCanBeUsed) {
        if (activateEventIfUnableToUseDevice && unableToUseDeviceEvent.hasBoundCallbacks())
            unableToUseDeviceEvent.invoke();
        debugPrint("cancel");
        return;
    }
    // An unset condition object counts as satisfied.
    if (useConditionSystemToStartDevice && !usingDevice) {
        if (QRNConditionInfo* condition = mainQRNConditionInfoToStartDevice.get();
            condition && !condition->checkIfConditionCompleteAndReturnResult()) {
            debugPrint("cancel");
            return;
        }
    }
    if (useConditionSystemToStopDevice && usingDevice) {
        if (QRNConditionInfo* condition = mainQRNConditionInfoToStopDevice.get();
            condition && !condition->checkIfConditionCompleteAndReturnResult()) {
            debugPrint("cancel");
            return;
        }
    }
    // Refuses just one case: the device is in use and none of the three modes is set. An idle
    // device passes.
    if (!(useOnlyForTrigger || !usingDevice || useMoveCameraToDevice || useFreeInteraction)) {
        debugPrint("cancel");
        return;
    }
    // With free interaction a press during use repeats the optional event and leaves the device
    // on; it does not toggle.
    if (useFreeInteraction && usingDevice) {
        if (useFreeInteractionEvent) freeInteractionEvent.invoke();
        return;
    }
    // Free interaction while in use has already returned, so this is a plain toggle: idle gives
    // true, in use gives false.
    const bool state = useFreeInteraction || !usingDevice;
    setDeviceState(state);
    debugPrint(std::string("calling to activate device state ") + (state ? "True" : "False"));
}

// The flag is written first because moveCamera reads it. functionToUseDevice fires on both start
// and stop, followed by the event for that direction, and removal from the players' lists comes
// last, after the callbacks have run.
void electronicDevice::setDeviceState(bool state) {
    usingDevice = state;
    debugPrint(std::string("setDeviceState ") + (state ? "True" : "False"));
    if (!useOnlyForTrigger && useMoveCameraToDevice) moveCamera(state);
    functionToUseDevice.invoke();
    if (state && useEventOnStartUsingDevice) eventOnStartUsingDevice.invoke();
    if (!state && useEventOnStopUsingDevice) eventOnStopUsingDevice.invoke();
    if (!state && disableDeviceInteractionAfterUsingOnce) removeDeviceFromList();
}

// The argument is ignored and the movers receive usingDevice, so calling this by message only
// sends the current state again.
void electronicDevice::moveCamera(bool) {
    if (moveCameraToDevice* mover = cameraMovementManager.get()) mover->moveCamera(usingDevice);
    if (moveDeviceToCamera* mover = deviceMovementManager.get()) mover->moveCamera(usingDevice);
}

// Handles the player as if they had walked into the trigger; the tag and in-use checks still
// apply, and a player without a collider is skipped.
void electronicDevice::setPlayerManually(SceneObject* player) {
    if (!player) return;
    if (Collider* col = player->getComponent<Collider>()) checkTriggerInfo(*col, true);
}

// ---- the players in the trigger ----

void electronicDevice::checkTriggerInfo(Collider& col, bool isEnter) {
    SceneObject* player = &col.sceneObject();
    // Searches the list afresh on each call, so the iterator fits the list as it is at that
    // moment.
    auto listed = [&] {
        return std::find_if(playerFoundList.begin(), playerFoundList.end(),
                            [&](const Ref<SceneObject>& p) { return p.get() == player; });
    };
    if (isEnter) {
        // A player who walks in while the device is in use is not recorded.
        if (!col.compareTag("Player") || usingDevice) return;
        // Entry can be reported twice for one player, for instance by setPlayerManually after a
        // real contact. The list then stays free of duplicates and the automatic use below does
        // not run again.
        const bool added = listed() == playerFoundList.end();
        if (added) playerFoundList.push_back(player);
        currentPlayer = player;
        // In camera mode the movers are left alone here and get their player from setCurrentUser
        // when the device is used.
        if (useOnlyForTrigger || !useMoveCameraToDevice) {
            if (moveCameraToDevice* mover = cameraMovementManager.get())
                mover->setCurrentPlayer(player);
            if (moveDeviceToCamera* mover = deviceMovementManager.get())
                mover->setCurrentPlayer(player);
            if (useOnlyForTrigger) {
                if (!functionToSetPlayer.empty())
                    sceneObject().sendMessage(functionToSetPlayer, engine::MessageArgument(player));
            } else {
                // Outside trigger-only and camera mode, stepping inside is itself the use.
                setDeviceState(true);
            }
        }
        if (sendCurrentPlayerOnEvent) setCurrentPlayerEvent.invoke(player);
        if (activateEventOnTriggerEnter) triggerEnterEvent.invoke();
        if (sendPlayerOnTriggerEnter) eventToSendPlayerOnTriggerEnter.invoke(player);
        playerInside = true;
        if (activateDeviceOnTriggerEnter && added) {
            // The automatic use goes through the player's own device system instead of straight to
            // activateDevice, and comes last so that the player is already recorded.
            if (usingDevicesSystem* devices = devicesOf(player))
                devices->useCurrentDevice(&sceneObject());
        }
        return;
    }

    // An exit during use is ignored and the player stays listed, except with free interaction,
    // where the current player's exit is handled.
    if (usingDevice && !useFreeInteraction) return;
    if (useFreeInteraction && player != currentPlayer.get()) return;
    if (!col.compareTag("Player")) return;
    if (auto found = listed(); found != playerFoundList.end()) playerFoundList.erase(found);
    // The device resets only when the last listed player leaves: with two inside, the first exit
    // just shortens the list and the second goes on.
    if (!playerFoundList.empty()) return;
    // Cleared before the state change, so callbacks fired by setDeviceState find no current
    // player; the exit event below still gets the leaving one from the local variable.
    currentPlayer = nullptr;
    // Trigger-only devices drop the flag directly, without camera movement or use callbacks.
    if (useOnlyForTrigger)
        usingDevice = false;
    else if (!useMoveCameraToDevice || disableDeviceWhenStopUsing)
        setDeviceState(false);
    if (activateEventOnTriggerExit) triggerExitEvent.invoke();
    if (sendPlayerOnTriggerExit) eventToSendPlayerOnTriggerExit.invoke(player);
    playerInside = false;
    lastTimeEventOnTriggerStay = 0;
}

// ---- unlocking and the players' device lists ----

void electronicDevice::unlockObject() {
    if (unlockFunctionCall.hasBoundCallbacks()) unlockFunctionCall.invoke();
    if (disableAndRemoveDeviceWhenUnlock) removeDeviceFromList();
}

void electronicDevice::lockObject() {
    if (lockFunctionCall.hasBoundCallbacks()) lockFunctionCall.invoke();
}

void electronicDevice::stopUsindDevice() {
    // Goes straight to setDeviceState, so the stop condition is not asked.
    if (stopUsingDeviceWhenUnlock) setDeviceState(false);
}

void electronicDevice::cancelUseElectronicDevice() {
    // A cancel is an ordinary press and can be refused by the same gates; the test keeps it from
    // starting an idle device.
    if (usingDevice) activateDevice();
}

void electronicDevice::removeFromPlayers(bool retag) {
    if (playerFoundList.empty()) return;
    // Loops over a copy, so the iteration stays valid if a removal leads back to a change of
    // playerFoundList. The players themselves stay listed, which lets addDeviceToList reach them
    // later.
    const std::vector<Ref<SceneObject>> players = playerFoundList;
    for (const Ref<SceneObject>& p : players)
        if (usingDevicesSystem* devices = devicesOf(p.get()))
            devices->removeDeviceFromList(&sceneObject());
    // Not reached when no player is listed, so the tag then stays as it was.
    if (retag) sceneObject().setTag("Untagged");
}

void electronicDevice::removeDeviceFromList() {
    removeFromPlayers(true);
}

void electronicDevice::removeDeviceFromListWithoutDisablingDevice() {
    removeFromPlayers(false);
}

// Differs from removeDeviceFromList in calling the players' external removal; the tag is cleared
// in both.
void electronicDevice::removeDeviceFromListExternalCall() {
    if (playerFoundList.empty()) return;
    for (const Ref<SceneObject>& p : playerFoundList)
        if (usingDevicesSystem* devices = devicesOf(p.get()))
            devices->removeDeviceFromListExternalCall(&sceneObject());
    sceneObject().setTag("Untagged");
}

void electronicDevice::addDeviceToList() {
    for (const Ref<SceneObject>& p : playerFoundList)
        if (usingDevicesSystem* devices = devicesOf(p.get()))
            devices->addDeviceToList(&sceneObject());
}

void electronicDevice::clearDeviceList() {
    for (const Ref<SceneObject>& p : playerFoundList)
        if (usingDevicesSystem* devices = devicesOf(p.get())) devices->clearDeviceList();
}

void electronicDevice::reloadDeviceStringActionOnPlayer() {
    for (const Ref<SceneObject>& p : playerFoundList)
        if (usingDevicesSystem* devices = devicesOf(p.get()))
            devices->reloadDeviceStringActionOnPlayer(&sceneObject());
}

void electronicDevice::stopUseDeviceToPlayer() {
    // Asks the user's device system to do the use, so the player's side takes part instead of only
    // the flag here changing.
    if (usingDevicesSystem* devices = devicesOf(currentPlayer.get())) devices->useDevice();
}

void electronicDevice::useDeviceObjectExternally(SceneObject* player) {
    QRN_Utils::useDeviceObjectExternally(player, &sceneObject());
}

void electronicDevice::useDeviceObjectExternallyForCharacterInside() {
    if (currentPlayer) useDeviceObjectExternally(currentPlayer.get());
}

const engine::MessageTable* electronicDevice::messageTable() const {
    using self = electronicDevice;
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setCurrentUser", &self::setCurrentUser)
            .add("activateDevice", &self::activateDevice)
            .add("setDeviceState", &self::setDeviceState)
            .add("moveCamera", &self::moveCamera)
            .add("setPlayerManually", &self::setPlayerManually)
            .add("setUsingDeviceState", &self::setUsingDeviceState)
            .add("unlockObject", &self::unlockObject)
            .add("lockObject", &self::lockObject)
            .add("stopUsindDevice", &self::stopUsindDevice)
            .add("cancelUseElectronicDevice", &self::cancelUseElectronicDevice)
            .add("setDeviceCanBeUsedState", &self::setDeviceCanBeUsedState)
            .add("removeDeviceFromList", &self::removeDeviceFromList)
            .add("removeDeviceFromListWithoutDisablingDevice",
                 &self::removeDeviceFromListWithoutDisablingDevice)
            .add("removeDeviceFromListExternalCall", &self::removeDeviceFromListExternalCall)
            .add("addDeviceToList", &self::addDeviceToList)
            .add("clearDeviceList", &self::clearDeviceList)
            .add("reloadDeviceStringActionOnPlayer", &self::reloadDeviceStringActionOnPlayer)
            .add("stopUseDeviceToPlayer", &self::stopUseDeviceToPlayer)
            .add("useDeviceObjectExternally", &self::useDeviceObjectExternally)
            .add("useDeviceObjectExternallyForCharacterInside",
                 &self::useDeviceObjectExternallyForCharacterInside);
    return &table;
}

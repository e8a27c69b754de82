/*
 * Switches a reading on and off. The trigger callbacks collect the reader's components,
 * activateDevice uses them to hold the player, move the camera and show the text, and update ends
 * a timed reading by calling activateDevice again. Start and end thus share one path, and
 * usingDevice tells which of the two is running.
 */
#include "src/devices/puzzles/interactionObjectMessage.h"

#include <algorithm>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/devices/moveCameraToDevice.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/ui/pause/menuPause.h"

void interactionObjectMessage::checkCameraMovementLocated() {
    // A component once found is kept; a failed search is repeated on the next call.
    if (cameraMovementLocated || cameraMovementManager) return;
    cameraMovementManager = getComponent<moveCameraToDevice>();
    cameraMovementLocated = static_cast<bool>(cameraMovementManager);
}

void interactionObjectMessage::checkTriggerInfo(Collider& other, bool isEnter) {
    SceneObject& reader = other.sceneObject();
    if (std::find(tagToDetect.begin(), tagToDetect.end(), reader.tag()) == tagToDetect.end())
        return;
    if (!isEnter) {
        // Just the player reference is dropped. The controller, pause and device-user references
        // stay, so a reading still under way can release the player after the reader has left the
        // trigger.
        if (currentPlayer.get() == &reader) currentPlayer = nullptr;
        return;
    }
    // During a reading the stored references must stay those of the reader who began it, so
    // another one entering is ignored.
    if (usingDevice) return;
    currentPlayer = &reader;
    mainPlayerComponentsManager = reader.getComponent<playerComponentsManager>();
    if (playerComponentsManager* registry = mainPlayerComponentsManager.get()) {
        currentPlayerControllerManager = registry->mainPlayerController.get();
        usingDevicesManager = registry->mainUsingDevicesSystem.get();
        pauseManager = registry->getPauseManager();
    }
    checkCameraMovementLocated();
    if (cameraMovementLocated && cameraMovementManager)
        cameraMovementManager->setCurrentPlayer(&reader);
}

void interactionObjectMessage::activateDevice() {
    if (messageRemoved) return;
    // Without a second use and without a time, a second use is still taken as the end of the
    // reading, so the text (and a held player) can always be released.
    usingDevice = !usingDevice;
    // Runs for both directions, so the hold set at the start is undone by the same call with false
    // at the end.
    if (pausePlayerWhileReading) setDeviceState(usingDevice);
    checkCameraMovementLocated();
    if (moveCameraToPosition && cameraMovementLocated && cameraMovementManager)
        cameraMovementManager->moveCamera(usingDevice);
    if (usingDevice) {
        if (usingDevicesManager)
            usingDevicesManager->checkShowObjectMessage(message, showMessageTime);
        lastTimeUsed = Time::time();
    } else if (showMessageTime == 0 && usingDevicesManager) {
        usingDevicesManager->stopShowObjectMessage();
    }
    if (!callEventOnInteraction) return;
    // Without callEventOnEveryInteraction, the first use fires the start event and the second the
    // end event. That end then sets interactionUsed, so a third use fires neither.
    if (callEventOnEveryInteraction || !interactionUsed) {
        if (usingDevice)
            eventOnInteraction.invoke();
        else
            eventOnEndInteraction.invoke();
    }
    // Set at the end of a reading, not at its start, because otherwise the first end event would
    // be held back.
    if (!callEventOnEveryInteraction && !usingDevice) interactionUsed = true;
}

void interactionObjectMessage::setDeviceState(bool state) {
    if (playerController* controller = currentPlayerControllerManager.get()) {
        controller->setUsingDeviceState(state);
        // The controller gets the opposite value: its script is off while the device is in use.
        controller->changeScriptState(!state);
    }
    if (menuPause* pause = pauseManager.get()) pause->usingDeviceState(state);
}

void interactionObjectMessage::update() {
    // A held player who is to press a second time is never released by the clock.
    if (!usingDevice || (pausePlayerWhileReading && pressSecondTimeToStopReading)) return;
    // A text without a time and without a second use stays until the next use.
    if (showMessageTime == 0 && !pressSecondTimeToStopReading) return;
    // With a time of 5, a reading begun at 10 ends on the first frame after 15.
    if (Time::time() > lastTimeUsed + showMessageTime) activateDevice();
}

void interactionObjectMessage::removeMessage() {
    messageRemoved = true;
    // The flag already makes later uses return at once; this also takes the object out of the
    // user's device list, if a reader has ever been here.
    if (usingDevicesSystem* user = usingDevicesManager.get())
        user->removeDeviceFromListExternalCall(&sceneObject());
    if (Collider* c = mainCollider.get()) c->setEnabled(false);
}

const engine::MessageTable* interactionObjectMessage::messageTable() const {
    using self = interactionObjectMessage;
    static const engine::MessageTable table = engine::MessageTable(Behaviour::messageTable())
                                                  .add("activateDevice", &self::activateDevice)
                                                  .add("removeMessage", &self::removeMessage)
                                                  .add("setDeviceState", &self::setDeviceState);
    return &table;
}

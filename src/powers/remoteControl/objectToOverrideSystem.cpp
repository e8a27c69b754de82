/*
 * Passes start and stop requests from scene logic to the control system of the current player.
 * setCurrentPlayer has to come first, because that system is reached through the player's
 * components registry; without it a request does nothing.
 */
#include "src/powers/remoteControl/objectToOverrideSystem.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/powers/remoteControl/overrideElementControlSystem.h"

const engine::MessageTable* objectToOverrideSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setOverrideControlExternally",
                 &objectToOverrideSystem::setOverrideControlExternally)
            .add("setCurrentPlayer", &objectToOverrideSystem::setCurrentPlayer);
    return &table;
}

SceneObject* objectToOverrideSystem::getObjectToOverride() {
    // The fallback is stored, so after the first call the field itself refers to this object.
    if (!objectToOverride) objectToOverride = &sceneObject();
    return objectToOverride.get();
}

void objectToOverrideSystem::setOverrideControlExternally(bool state) {
    SceneObject* player = currentPlayer.get();
    const playerComponentsManager* registry =
        player ? player->getComponent<playerComponentsManager>() : nullptr;
    overrideElementControlSystem* control =
        registry ? registry->getOverrideElementControlSystem() : nullptr;
    if (!control) return;
    if (state && !control->usingOverride) {
        // Riding and driving is off for this one call, so the object is taken over directly, and
        // the player's own setting returns afterwards.
        const bool rideOrDrive = control->checkForExternalObjectsToDriveOrRideEnabled;
        control->checkForExternalObjectsToDriveOrRideEnabled = false;
        control->overrideElementControl(objectToOverride.get());
        control->checkForExternalObjectsToDriveOrRideEnabled = rideOrDrive;
    } else if (!state && control->usingOverride) {
        control->stopCurrentOverrideControl();
    }
    // Runs even when neither branch did: true locks the stop input of a control already running.
    control->setInputStopOverrideControlPausedState(state);
}

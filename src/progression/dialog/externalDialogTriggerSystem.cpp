/*
 * Starts a dialog for a player, or moves a playing one on, from the content, device and player
 * references held in the members. Activation by character fills in the content and device and goes
 * through activateDialog, which can look up the player; activation to a player sets that reference
 * and goes directly to startDialog. There the device is activated if no conversation is in
 * process, else the player's dialog system gets the next input.
 */
#include "src/progression/dialog/externalDialogTriggerSystem.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/devices/electronicDevice.h"
#include "src/progression/dialog/characterDialogContentSystem.h"
#include "src/progression/dialog/dialogContentSystem.h"
#include "src/progression/dialog/dialogSystem.h"

void externalDialogTriggerSystem::activateDialogByCharacter(SceneObject* character) {
    auto* pointer = character ? character->getComponent<characterDialogContentSystem>() : nullptr;
    if (!pointer) return;
    mainDialogContentSystem = pointer->mainDialogContentSystem;
    dialogContentSystem* content = mainDialogContentSystem.get();
    // With the check on, a content with another ID ends the call before the device is taken over.
    // A character without a content passes, and startDialog then returns on the empty reference.
    if (checkDialogContentSystemID && content && content->dialogContentID != IDToCheck) return;
    mainElectronicDevice = pointer->mainElectronicDevice;
    activateDialog();
}

void externalDialogTriggerSystem::activateDialog() {
    // Only this mode insists on a player; otherwise startDialog runs with playerToConfigure as it
    // stands, even empty.
    if (assignObjectManually) {
        if (!playerToConfigure && searchPlayerOnSceneIfNotAssigned) findPlayerOnScene();
        if (!playerToConfigure) {
            engine::Debug::logWarning(
                "WARNING: no object has been assigned manually on external dialog trigger system");
            return;
        }
    }
    startDialog();
}

void externalDialogTriggerSystem::findPlayerOnScene() {
    if (searchPlayerOnSceneIfNotAssigned) playerToConfigure = QRN_Utils::findMainPlayerOnScene();
}

void externalDialogTriggerSystem::activateDialogToPlayer(SceneObject* player) {
    playerToConfigure = player;
    // A null player clears the stored reference and starts nothing.
    if (player) startDialog();
}

void externalDialogTriggerSystem::startDialog() {
    dialogContentSystem* content = mainDialogContentSystem.get();
    if (content) {
        content->setPlayingExternalDialogState(true);
        // Chosen before the device is activated, so that the activation finds the new conversation
        // in place.
        if (setNewDialogIndex) content->setCompleteDialogIndex(newDialogIndex);
    }
    electronicDevice* device = mainElectronicDevice.get();
    // A device without a content has nothing to start.
    if (!device || !content) return;
    device->setPlayerManually(playerToConfigure.get());
    if (!content->isDialogInProcess()) {
        device->activateDevice();
        return;
    }
    // An overlay conversation of the content plays: the trigger acts as the next input.
    SceneObject* player = playerToConfigure.get();
    auto* registry = player ? player->getComponent<playerComponentsManager>() : nullptr;
    if (dialogSystem* dialog = registry ? registry->getMainDialogSystem() : nullptr)
        dialog->inputPlayNextDialogWioutPausingPlayer();
}

// Built on the first call and shared by all instances; it extends the Behaviour table, so the
// inherited messages stay reachable.
const engine::MessageTable* externalDialogTriggerSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activateDialog", &externalDialogTriggerSystem::activateDialog)
            .add("activateDialogByCharacter",
                 &externalDialogTriggerSystem::activateDialogByCharacter)
            .add("activateDialogToPlayer", &externalDialogTriggerSystem::activateDialogToPlayer)
            .add("startDialog", &externalDialogTriggerSystem::startDialog);
    return &table;
}

/*
 * Resolves which character is to move, writes a scene-change checkpoint save and then has it
 * loaded. Each activation goes through findPlayer, which fills currentPlayer and
 * currentSaveGameSystem, and then starts a timed task that works from that save system. The task
 * runs in a fixed order: in-memory sections, checkpoint save, load. The scene change therefore
 * depends on the save system found on the character, and without one the task ends before writing.
 */
#include "src/progression/travel/levelManagerIngame.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/save/sections/saveElementsOnSceneInfo.h"
#include "src/save/sections/saveMissionsInfo.h"
#include "src/save/sections/savePlayerInventoryInfo.h"
#include "src/save/system/saveGameSystem.h"

void levelManagerIngame::setCurrentPlayer(SceneObject* newPlayer) {
    currentPlayer = newPlayer;
}

void levelManagerIngame::setCurrentPlayerAndActivateChangeOfLevel(SceneObject* newPlayer) {
    setCurrentPlayer(newPlayer);
    activateChangeOfLevel();
}

void levelManagerIngame::setChangeSceneEnabledState(bool state) {
    changeSceneEnabled = state;
}

bool levelManagerIngame::findPlayer() {
    // The configured player replaces whatever setCurrentPlayer stored. If it is unset,
    // currentPlayer becomes empty and the tag search below decides.
    if (setPlayerManually) currentPlayer = playerToConfigure.get();
    if (!currentPlayer) {
        if (!searchPlayerByTagIfNotAssigned) return false;
        currentPlayer = QRN_Utils::findMainPlayerOnScene();
        if (!currentPlayer) return false;
    }
    // A vehicle moves its driver.
    bool fromVehicle = false;
    if (applyDamage::isVehicle(currentPlayer.get())) {
        if (SceneObject* driver = applyDamage::getVehicleDriver(currentPlayer.get())) {
            currentPlayer = driver;
            fromVehicle = true;
        }
    }
    auto* registry = currentPlayer->getComponent<playerComponentsManager>();
    if (!registry) return false;
    // A character reached through a vehicle is accepted only while its controller reports that it
    // is driving.
    if (fromVehicle) {
        playerController* controller = registry->getPlayerController();
        if (!controller || !controller->isPlayerDriving()) return false;
    }
    // The save system may be null here and the result is still true; saveAndChangeLevel checks for
    // it.
    currentSaveGameSystem = registry->getSaveGameSystem();
    return true;
}

void levelManagerIngame::activateChangeOfLevel() {
    if (!findPlayer() || !changeSceneEnabled) return;
    // A second activation during the waits drops the pending task, so the two do not run side by
    // side.
    stopTask(changeLevelTask);
    changeLevelTask = startTask(saveAndChangeLevel());
}

engine::Task levelManagerIngame::saveAndChangeLevel() {
    co_await engine::WaitForSeconds{0.1f};
    saveGameSystem* saves = currentSaveGameSystem.get();
    if (!saves) co_return;
    // The sections that keep a state in memory take the current one for the save.
    SceneObject& hub = saves->sceneObject();
    if (auto* inventory = hub.getComponent<savePlayerInventoryInfo>())
        inventory->saveCurrentInventoryToMemory();
    if (auto* missions = hub.getComponent<saveMissionsInfo>())
        missions->saveCurrentMissionsToMemory();
    if (auto* elements = hub.getComponent<saveElementsOnSceneInfo>())
        elements->saveCurrentElementsOnSceneToMemory();
    // The position comes from this door, but the ID and scene are the destination's. With
    // levelManagerIDToLoad 2 and sceneNumberToLoad 3, the player arrives at the level manager with
    // ID 2 in scene 3.
    saves->saveGameCheckpoint(spawPlayerPositionTransform.get(), levelManagerIDToLoad,
                              sceneNumberToLoad, false, true, false);
    co_await engine::WaitForSeconds{0.2f};
    // The load comes about 0.3 seconds after activation (0.1 + 0.2), or 0.4 with the default extra
    // delay.
    if (changeLevelWithDelay) co_await engine::WaitForSeconds{delayToChangeLevel};
    // The save system is fetched again because it may have gone during the waits.
    if (saveGameSystem* still = currentSaveGameSystem.get()) still->activateAutoLoad();
}

const engine::MessageTable* levelManagerIngame::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activateChangeOfLevel", &levelManagerIngame::activateChangeOfLevel)
            .add("setCurrentPlayer", &levelManagerIngame::setCurrentPlayer)
            .add("setCurrentPlayerAndActivateChangeOfLevel",
                 &levelManagerIngame::setCurrentPlayerAndActivateChangeOfLevel)
            .add("setChangeSceneEnabledState", &levelManagerIngame::setChangeSceneEnabledState);
    return &table;
}

/*
 * Connects a station to the travel menu of the character who uses it and toggles that menu.
 * setCurrentPlayer has to come before activateTravelStation, since it finds the menu through the
 * character's components and registers the station there.
 */
#include "src/progression/travel/travelStationSystem.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/progression/travel/travelStationUISystem.h"

void travelStationSystem::setCurrentPlayer(SceneObject* player) {
    currentPlayer = player;
    if (!player) return;
    mainPlayerComponentsManager = player->getComponent<playerComponentsManager>();
    playerComponentsManager* registry = mainPlayerComponentsManager.get();
    // A player without the components manager clears the menu, so the previous player's menu is
    // not opened by mistake.
    currentTravelStationUISystem = registry ? registry->mainTravelStationUISystem.get() : nullptr;
    if (travelStationUISystem* menu = currentTravelStationUISystem.get())
        menu->setCurrentTravelStationSystem(this, true);
}

void travelStationSystem::activateTravelStation() {
    // The flag flips even when there is no menu to open.
    usingTravelStation = !usingTravelStation;
    if (travelStationUISystem* menu = currentTravelStationUISystem.get())
        menu->openOrCloseTravelStationMenu(usingTravelStation);
}

// The message activateDevice runs the same toggle as activateTravelStation.
const engine::MessageTable* travelStationSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setCurrentPlayer", &travelStationSystem::setCurrentPlayer)
            .add("activateTravelStation", &travelStationSystem::activateTravelStation)
            .add("activateDevice", &travelStationSystem::activateTravelStation)
            .add("setUsingTravelStationSystemState",
                 &travelStationSystem::setUsingTravelStationSystemState);
    return &table;
}

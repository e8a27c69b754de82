/*
 * Hands a chosen plane and orientation transform to the map of one player. A player must be set
 * first, because setMapOrientation does nothing without a player, its components manager or its
 * map.
 */
#include "src/progression/map/setMapOrientationSystem.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/character/playerComponentsManager.h"
#include "src/progression/map/mapSystem.h"

void setMapOrientationSystem::setCurrentPlayer(SceneObject* newPlayer) {
    currentPlayer = newPlayer;
}

void setMapOrientationSystem::setMapOrientation() {
    SceneObject* player = currentPlayer.get();
    if (!player) return;
    auto* components = player->getComponent<playerComponentsManager>();
    mapSystem* map = components ? components->mainMapSystem.get() : nullptr;
    if (!map) return;
    // The plane travels as an int that mapSystem casts to its own enum, so the numeric values of
    // both enums must agree.
    map->setMapOrientation(static_cast<int>(mapCameraMovementType), mapOrientationTransform.get());
}

const engine::MessageTable* setMapOrientationSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setMapOrientation", &setMapOrientationSystem::setMapOrientation)
            .add("setCurrentPlayer", &setMapOrientationSystem::setCurrentPlayer);
    return &table;
}

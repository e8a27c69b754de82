/*
 * Registers a character with the scene's playerCharactersManager. start replaces the stored roster
 * with whatever the scene search finds, then passes its own object; later callers of
 * AddNewPlayerSpawned use that same roster reference.
 */
#include "src/core/managers/AddPlayerSpawned.h"

#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "src/core/managers/playerCharactersManager.h"

namespace Trelvik::Player {

void AddPlayerSpawned::AddNewPlayerSpawned(SceneObject* gameObj) {
    if (playerCharactersManager* roster = mainPlayerCharactersManager.get())
        roster->addNewPlayerSpawned(gameObj ? gameObj : &sceneObject());
}

void AddPlayerSpawned::start() {
    // Without a roster in the scene nothing happens.
    mainPlayerCharactersManager = engine::findObjectOfType<playerCharactersManager>();
    AddNewPlayerSpawned(&sceneObject());
}

}  // namespace Trelvik::Player

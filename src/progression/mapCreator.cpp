/*
 * Keeps the scene's one registered map manager and its list of players. awake registers the
 * manager through a static reference that Instance reads, and onDestroy clears it. The static
 * isQuitting flag blocks registration until the next awake.
 */
#include "src/progression/mapCreator.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "src/core/managers/sceneManagerRegistration.h"
#include "src/progression/mapSystem.h"

engine::Ref<mapCreator> mapCreator::_mapCreatorInstance;

bool mapCreator::isQuitting = false;

void mapCreator::onDestroy() {
    isQuitting = true;
    // Only the registered manager clears the reference; destroying another one leaves it in place.
    if (_mapCreatorInstance.rawPointer() == this) _mapCreatorInstance = nullptr;
}

void mapCreator::onApplicationQuit() {
    isQuitting = true;
}

mapCreator* mapCreator::Instance() {
    return _mapCreatorInstance.get();
}

void mapCreator::getComponentInstance() {
    if (isQuitting) return;
    registerSceneManagerInstance(*this, _mapCreatorInstance, instanceInitialized);
}

void mapCreator::awake() {
    // Must come before the registration, which returns at once while the flag is set.
    isQuitting = false;
    getComponentInstance();
}

const engine::MessageTable* mapCreator::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable().add("getComponentInstance", &mapCreator::getComponentInstance);
    return &table;
}

void mapCreator::addNewPlayer(mapSystem* newMapSystem, SceneObject* newPlayer,
                              bool creatingCharactersOnEditor) {
    std::erase_if(playerInfoList, [](const playerInfo& info) { return !info.playerGameObject; });
    if (!newPlayer) return;
    for (playerInfo& info : playerInfoList)
        if (info.playerGameObject.get() == newPlayer) {
            info.mainMapSystem = newMapSystem;
            return;
        }
    playerInfo info;
    // The number comes from the list after the cleanup above: with two players left, the new one
    // is "Player 3".
    info.Name = "Player " + std::to_string(playerInfoList.size() + 1);
    info.playerGameObject = newPlayer;
    info.mainMapSystem = newMapSystem;
    playerInfoList.push_back(std::move(info));
}

#include "src/devices/songsManager.h"

#include "engine/core/messageTable.h"
#include "src/core/managers/sceneManagerRegistration.h"

engine::Ref<songsManager> songsManager::_songsManagerInstance;

songsManager* songsManager::Instance() {
    return _songsManagerInstance.get();
}

void songsManager::getComponentInstance() {
    registerSceneManagerInstance(*this, _songsManagerInstance, instanceInitialized);
}

void songsManager::awake() {
    getComponentInstance();
}

const engine::MessageTable* songsManager::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable().add("getComponentInstance", &songsManager::getComponentInstance);
    return &table;
}

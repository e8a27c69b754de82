/*
 * Registers the scene's decal manager in a static reference when it awakes or receives the
 * matching engine message, and hands that reference to callers.
 */
#include "src/combat/damage/decalManager.h"

#include "engine/core/messageTable.h"
#include "src/core/managers/sceneManagerRegistration.h"

engine::Ref<decalManager> decalManager::_decalManagerInstance;

decalManager* decalManager::Instance() {
    return _decalManagerInstance.get();
}

void decalManager::getComponentInstance() {
    registerSceneManagerInstance(*this, _decalManagerInstance, instanceInitialized);
}

void decalManager::awake() {
    getComponentInstance();
}

const engine::MessageTable* decalManager::messageTable() const {
    // Built on the first call and shared by all instances afterwards.
    static const engine::MessageTable table =
        engine::MessageTable().add("getComponentInstance", &decalManager::getComponentInstance);
    return &table;
}

/*
 * Keeps the scene's registered pickup manager in a static reference, filled on awake or by the
 * getComponentInstance message.
 */
#include "src/items/pickUpManager.h"

#include "engine/core/messageTable.h"
#include "src/core/managers/sceneManagerRegistration.h"

engine::Ref<pickUpManager> pickUpManager::_pickUpManagerInstance;

pickUpManager* pickUpManager::Instance() {
    return _pickUpManagerInstance.get();
}

void pickUpManager::getComponentInstance() {
    registerSceneManagerInstance(*this, _pickUpManagerInstance, instanceInitialized);
}

void pickUpManager::awake() {
    getComponentInstance();
}

const engine::MessageTable* pickUpManager::messageTable() const {
    // Built on the first call and shared by all instances, so the returned pointer stays valid.
    static const engine::MessageTable table =
        engine::MessageTable().add("getComponentInstance", &pickUpManager::getComponentInstance);
    return &table;
}

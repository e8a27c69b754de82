/*
 * Keeps one shared reference to this manager: awake registers the component in a static slot,
 * Instance reads that slot, and the message table lets getComponentInstance be called by its name
 * as well.
 */
#include "src/combat/healthBarManagementSystem.h"

#include "engine/core/messageTable.h"
#include "src/core/managers/sceneManagerRegistration.h"

engine::Ref<healthBarManagementSystem>
    healthBarManagementSystem::_healthBarManagementSystemInstance;

// Can return null, for example before an instance has registered.
healthBarManagementSystem* healthBarManagementSystem::Instance() {
    return _healthBarManagementSystemInstance.get();
}

void healthBarManagementSystem::getComponentInstance() {
    registerSceneManagerInstance(*this, _healthBarManagementSystemInstance, instanceInitialized);
}

void healthBarManagementSystem::awake() {
    getComponentInstance();
}

const engine::MessageTable* healthBarManagementSystem::messageTable() const {
    static const engine::MessageTable table = engine::MessageTable().add(
        "getComponentInstance", &healthBarManagementSystem::getComponentInstance);
    return &table;
}

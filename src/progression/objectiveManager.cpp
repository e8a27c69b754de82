#include "src/progression/objectiveManager.h"

#include "engine/core/messageTable.h"
#include "src/core/managers/sceneManagerRegistration.h"

engine::Ref<objectiveManager> objectiveManager::_objectiveManagerInstance;

objectiveManager* objectiveManager::Instance() {
    return _objectiveManagerInstance.get();
}

void objectiveManager::getComponentInstance() {
    registerSceneManagerInstance(*this, _objectiveManagerInstance, instanceInitialized);
}

void objectiveManager::awake() {
    getComponentInstance();
}

const engine::MessageTable* objectiveManager::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable().add("getComponentInstance", &objectiveManager::getComponentInstance);
    return &table;
}

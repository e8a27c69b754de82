#include "src/camera/externalShakeListManager.h"

#include "engine/core/messageTable.h"
#include "src/core/managers/sceneManagerRegistration.h"

engine::Ref<externalShakeListManager> externalShakeListManager::_externalShakeListManagerInstance;

externalShakeListManager* externalShakeListManager::Instance() {
    return _externalShakeListManagerInstance.get();
}

void externalShakeListManager::getComponentInstance() {
    registerSceneManagerInstance(*this, _externalShakeListManagerInstance, instanceInitialized);
}

void externalShakeListManager::awake() {
    getComponentInstance();
}

const engine::MessageTable* externalShakeListManager::messageTable() const {
    static const engine::MessageTable table = engine::MessageTable().add(
        "getComponentInstance", &externalShakeListManager::getComponentInstance);
    return &table;
}

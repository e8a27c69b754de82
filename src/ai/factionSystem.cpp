#include "src/ai/factionSystem.h"

#include "engine/core/messageTable.h"
#include "src/core/managers/sceneManagerRegistration.h"

engine::Ref<factionSystem> factionSystem::_factionSystemInstance;

factionSystem* factionSystem::Instance() {
    return _factionSystemInstance.get();
}

void factionSystem::getComponentInstance() {
    registerSceneManagerInstance(*this, _factionSystemInstance, instanceInitialized);
}

void factionSystem::awake() {
    getComponentInstance();
}

const engine::MessageTable* factionSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable().add("getComponentInstance", &factionSystem::getComponentInstance);
    return &table;
}

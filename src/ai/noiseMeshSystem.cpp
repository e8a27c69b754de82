#include "src/ai/noiseMeshSystem.h"

#include "engine/core/messageTable.h"
#include "src/core/managers/sceneManagerRegistration.h"

engine::Ref<noiseMeshSystem> noiseMeshSystem::_noiseMeshSystemInstance;

noiseMeshSystem* noiseMeshSystem::Instance() {
    return _noiseMeshSystemInstance.get();
}

void noiseMeshSystem::getComponentInstance() {
    registerSceneManagerInstance(*this, _noiseMeshSystemInstance, instanceInitialized);
}

void noiseMeshSystem::awake() {
    getComponentInstance();
}

const engine::MessageTable* noiseMeshSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable().add("getComponentInstance", &noiseMeshSystem::getComponentInstance);
    return &table;
}

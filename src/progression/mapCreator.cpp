#include "src/progression/mapCreator.h"

#include "engine/core/messageTable.h"
#include "src/core/managers/sceneManagerRegistration.h"

engine::Ref<mapCreator> mapCreator::_mapCreatorInstance;

bool mapCreator::isQuitting = false;

void mapCreator::onDestroy() {
    isQuitting = true;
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
    isQuitting = false;
    getComponentInstance();
}

const engine::MessageTable* mapCreator::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable().add("getComponentInstance", &mapCreator::getComponentInstance);
    return &table;
}

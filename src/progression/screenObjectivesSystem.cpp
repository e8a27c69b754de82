#include "src/progression/screenObjectivesSystem.h"

#include "engine/core/messageTable.h"
#include "src/core/managers/sceneManagerRegistration.h"

engine::Ref<screenObjectivesSystem> screenObjectivesSystem::_screenObjectivesSystemInstance;

bool screenObjectivesSystem::isQuitting = false;

void screenObjectivesSystem::onDestroy() {
    isQuitting = true;
    if (_screenObjectivesSystemInstance.rawPointer() == this)
        _screenObjectivesSystemInstance = nullptr;
}

void screenObjectivesSystem::onApplicationQuit() {
    isQuitting = true;
}

screenObjectivesSystem* screenObjectivesSystem::Instance() {
    return _screenObjectivesSystemInstance.get();
}

void screenObjectivesSystem::getComponentInstance() {
    if (isQuitting) return;
    registerSceneManagerInstance(*this, _screenObjectivesSystemInstance, instanceInitialized);
}

void screenObjectivesSystem::awake() {
    isQuitting = false;
    getComponentInstance();
}

const engine::MessageTable* screenObjectivesSystem::messageTable() const {
    static const engine::MessageTable table = engine::MessageTable().add(
        "getComponentInstance", &screenObjectivesSystem::getComponentInstance);
    return &table;
}

/*
 * Gives the rest of the program one shared damageOnScreenInfoSystem: awake and the
 * "getComponentInstance" message run the same registration, and Instance reads the static
 * reference it is given, which is empty until something has registered.
 */
#include "src/combat/damageOnScreenInfoSystem.h"

#include "engine/core/messageTable.h"
#include "src/core/managers/sceneManagerRegistration.h"

engine::Ref<damageOnScreenInfoSystem> damageOnScreenInfoSystem::_damageOnScreenInfoSystemInstance;

damageOnScreenInfoSystem* damageOnScreenInfoSystem::Instance() {
    return _damageOnScreenInfoSystemInstance.get();
}

void damageOnScreenInfoSystem::getComponentInstance() {
    registerSceneManagerInstance(*this, _damageOnScreenInfoSystemInstance, instanceInitialized);
}

void damageOnScreenInfoSystem::awake() {
    getComponentInstance();
}

const engine::MessageTable* damageOnScreenInfoSystem::messageTable() const {
    // Built on the first call and shared by all instances, so the returned pointer stays valid.
    static const engine::MessageTable table = engine::MessageTable().add(
        "getComponentInstance", &damageOnScreenInfoSystem::getComponentInstance);
    return &table;
}

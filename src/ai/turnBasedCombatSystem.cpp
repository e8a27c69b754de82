/*
 * Holds the one shared turnBasedCombatSystem, which awake() registers through
 * registerSceneManagerInstance and Instance() hands out as a plain pointer; the message table
 * exposes the same registration step by name.
 */
#include "src/ai/turnBasedCombatSystem.h"

#include "engine/core/messageTable.h"
#include "src/core/managers/sceneManagerRegistration.h"

engine::Ref<turnBasedCombatSystem> turnBasedCombatSystem::_turnBasedCombatSystemInstance;

turnBasedCombatSystem* turnBasedCombatSystem::Instance() {
    // Only reads the static reference; it registers nothing itself.
    return _turnBasedCombatSystemInstance.get();
}

void turnBasedCombatSystem::getComponentInstance() {
    registerSceneManagerInstance(*this, _turnBasedCombatSystemInstance, instanceInitialized);
}

void turnBasedCombatSystem::awake() {
    getComponentInstance();
}

const engine::MessageTable* turnBasedCombatSystem::messageTable() const {
    static const engine::MessageTable table = engine::MessageTable().add(
        "getComponentInstance", &turnBasedCombatSystem::getComponentInstance);
    return &table;
}

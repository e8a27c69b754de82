// The melee weapon's holder: the character that has it, the time it was last dropped, and the
// registration of its stats with that character.
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/items/stats/objectStatsSystem.h"

void grabPhysicalObjectMeleeAttackSystem::setCurrentCharacter(SceneObject* newCharacter) {
    currentCharacter = newCharacter;
}

SceneObject* grabPhysicalObjectMeleeAttackSystem::getCurrentCharacter() const {
    return currentCharacter.get();
}

bool grabPhysicalObjectMeleeAttackSystem::isWeaponCarriedByCharacter() const {
    return currentCharacter.get() != nullptr;
}

void grabPhysicalObjectMeleeAttackSystem::setLastTimeWeaponDropped() {
    lastTimeWeaponDropped = engine::Time::time();
}

void grabPhysicalObjectMeleeAttackSystem::addObjectStatsToMainManager() {
    if (!useObjectStatsSystemEnabled) return;
    if (!mainObjectStatsSystem)
        mainObjectStatsSystem = sceneObject().getComponent<objectStatsSystem>();
    objectStatsSystem* stats = mainObjectStatsSystem.get();
    if (!stats) return;
    // The holder is handed on, so the stats follow the weapon from character to character;
    // without one the stats find their owner themselves.
    if (currentCharacter) stats->setMainCharacterGameObject(currentCharacter.get());
    stats->addObjectStatsToMainManager();
}

void grabPhysicalObjectMeleeAttackSystem::checkEventWhenKeepingOrDrawingMeleeWeapon(bool state) {
    if (!useEventsOnKeepOrDrawMeleeWeapon) return;
    if (state)
        eventsOnKeepMeleeWeapon.invoke();
    else
        eventsOnDrawMeleeWeapon.invoke();
}

void grabPhysicalObjectMeleeAttackSystem::enableOrDisableWeaponMeshActiveState(bool state) {
    if (SceneObject* mesh = weaponMesh.get()) mesh->setActive(state);
}

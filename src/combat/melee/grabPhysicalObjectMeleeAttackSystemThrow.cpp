// The melee weapon's side of a throw: its start and end callbacks and its own collider, which
// the thrower switches off while the weapon flies back to the hand.
#include "engine/physics/collider.h"
#include "src/combat/grabPhysicalObjectMeleeAttackSystem.h"

void grabPhysicalObjectMeleeAttackSystem::checkEventOnThrow(bool state) {
    if (!useEventsOnThrowReturn) return;
    if (state)
        eventOnThrowStart.invoke();
    else
        eventOnThrowEnd.invoke();
}

void grabPhysicalObjectMeleeAttackSystem::checkEventOnReturn(bool state) {
    if (!useEventsOnThrowReturn) return;
    if (state)
        eventOnReturnStart.invoke();
    else
        eventOnReturnEnd.invoke();
}

void grabPhysicalObjectMeleeAttackSystem::setMainObjectColliderEnabledState(bool state) {
    if (engine::Collider* collider = mainObjectCollider.get()) collider->setEnabled(state);
}

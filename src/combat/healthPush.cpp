// Ragdoll pushes asked of the health component: it hands them to the character's ragdoll
// component, so callers need not know whether the character has one.
#include "engine/core/sceneObject.h"
#include "src/character/ragdollActivator.h"
#include "src/combat/health.h"

void health::pushCharacterWithoutForce() {
    if (ragdollActivator* ragdoll = ragdollManager.get()) ragdoll->pushCharacterWithoutForce();
}

void health::pushCharacterWithoutForceXAmountOfTime(float newValue) {
    if (ragdollActivator* ragdoll = ragdollManager.get())
        ragdoll->pushCharacterWithoutForceXAmountOfTime(newValue);
}

void health::pushFullCharacterXAmountOfTime(float newValue, Vector3 direction) {
    if (ragdollActivator* ragdoll = ragdollManager.get())
        ragdoll->pushFullCharacterXAmountOfTime(newValue, direction);
}

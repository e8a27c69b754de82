// Ragdoll pushes asked of the health component: it hands them to the character's ragdoll
// component, so callers need not know whether the character has one.
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/combat/health/health.h"

void health::pushFullCharacter() {
    ragdollActivator* ragdoll = ragdollManager.get();
    if (!ragdoll) return;
    Transform& self = transform();
    if (ragdoll->isRagdollActive()) {
        if (engine::Rigidbody* hips = ragdoll->hipsRigidbody.get())
            hips->addForce(self.up() * 80 * hips->mass(), engine::ForceMode::Impulse);
        return;
    }
    ragdoll->pushFullCharacter((self.forward() + self.up()) * 0.5f);
}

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

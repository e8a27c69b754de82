/*
 * Applies hits to an NPC's health, reporting the damage before the death.
 */
#include "engine/platform/npcHealth.h"

namespace engine {

void NpcHealth::damage(int amount, Transform* attacker, const Vector3& ragdollForce,
                       bool critical) {
    if (amount <= 0 || isDead()) return;
    // With 30 health, a hit of 50 leaves 0, not -20.
    health = amount >= health ? 0 : health - amount;
    lastForce = ragdollForce;
    lastCritical = critical;
    onDamaged.invoke(health, attacker);
    if (health == 0) onDeath.invoke();
}

}  // namespace engine

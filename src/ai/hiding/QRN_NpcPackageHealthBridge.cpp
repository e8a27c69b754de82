/*
 * Handles one hit at a time: checks that damage may pass, scales it, works out a push direction
 * and forwards the result to the health component.
 */
#include "src/ai/hiding/QRN_NpcPackageHealthBridge.h"

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/platform/npcHealth.h"

void QRN_NpcPackageHealthBridge::setDamageWithHealthManagement(float damageAmount, Vector3, Vector3,
                                                               SceneObject* attacker, SceneObject*,
                                                               bool, bool, bool, bool, bool, bool,
                                                               int, int) {
    engine::NpcHealth* npcHealth = mainNpcPackageHealth.get();
    if (!damageEnabled || !npcHealth) return;
    // Cleared for each accepted hit, so a critical result does not carry over to the next one.
    criticalHit = false;
    if (enableHeadshotDamage)
        for (engine::Collider* c : sceneObject().getComponents<engine::Collider>())
            if (c && c->name().find(headColliderName) != std::string::npos) {
                criticalHit = true;
                damageAmount *= headshotMultiplier;
                break;
            }
    Transform* from = attacker ? &attacker->transform() : nullptr;
    // The package takes the force as a push away from the attacker (forward without one).
    Vector3 push = transform().forward();
    if (from) {
        const Vector3 away = transform().position() - from->position();
        // Positions closer than 0.001 units keep the forward push, as so short a vector gives no
        // dependable direction.
        if (away.sqrMagnitude() > 1e-6f) push = away.normalized();
    }
    // The cast drops the fraction: 12.9 arrives as 12, and 0.9 as 0.
    npcHealth->damage(static_cast<int>(damageAmount), from, push * ragdollForce, criticalHit);
}

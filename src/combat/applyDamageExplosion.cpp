// Explosions through the damage entry point: every receiver in the radius is hurt (or killed)
// once, from the centre outward (inward for implosions), and every dynamic body in the radius is
// pushed once. Force falls off linearly from the centre to the radius.
#include <algorithm>
#include <vector>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/applyDamage.h"

// Visits each collider in the radius and settles damage and push separately. When both isExplosive
// and isImplosive are set, the implosion wins, since it reverses both direction and force.
void applyDamage::setExplosion(
    Vector3 explosionPosition, float explosionRadius, bool userLayerMask, LayerMask layerToSearch,
    SceneObject* explosionOwner, bool canDamageProjectileOwner, SceneObject* projectileGameObject,
    bool killObjectsInRadius, bool isExplosive, bool isImplosive, float explosionDamage,
    bool pushCharacters, bool applyExplosionForceToVehicles,
    float explosionForceToVehiclesMultiplier, float explosionForce, engine::ForceMode forceMode,
    bool checkObjectsInsideExplosionOwner, Transform* explosionOwnerTransform, bool ignoreShield,
    bool checkForRemoteEventsOnObject, const std::string& remoteEventNameToActivate,
    int damageTypeID, bool damageTargetOverTime, float damageOverTimeDelay,
    float damageOverTimeDuration, float damageOverTimeAmount, float damageOverTimeRate,
    bool damageOverTimeToDeath, bool removeDamageOverTimeState, bool damageCanBeBlocked,
    bool searchClosestWeakSpot) {
    (void)checkForRemoteEventsOnObject;
    (void)remoteEventNameToActivate;
    (void)pushCharacters;
    if (!isExplosive && !isImplosive) return;
    const int mask = userLayerMask ? layerToSearch.value : engine::Physics::allLayers;
    // Two lists because the units differ: damage is counted per character or vehicle, push per
    // rigidbody. A ragdoll with ten bodies is hurt once, yet each body is pushed.
    std::vector<SceneObject*> damaged;
    std::vector<Rigidbody*> pushed;
    for (Collider* col : engine::Physics::overlapSphere(explosionPosition, explosionRadius, mask)) {
        SceneObject& object = col->sceneObject();
        if (&object == projectileGameObject) continue;
        // Colliders of one character or vehicle share this key; anything else stands for itself.
        SceneObject* key = getCharacterOrVehicle(&object);
        if (!key) key = &object;
        const bool ownerPart =
            explosionOwner &&
            (key == explosionOwner || object.transform().isChildOf(explosionOwner->transform()));
        // Skipping here spares the owner the push as well as the damage.
        if (ownerPart && !canDamageProjectileOwner) continue;
        if (!checkObjectsInsideExplosionOwner && explosionOwnerTransform && !ownerPart &&
            explosionOwnerTransform != &col->transform() &&
            object.transform().isChildOf(*explosionOwnerTransform) && explosionOwner)
            continue;
        const Vector3 outward = object.transform().position() - explosionPosition;
        // An object at the centre has no usable direction, so up replaces a near-zero vector.
        Vector3 direction = outward.sqrMagnitude() > 1e-10f ? outward.normalized() : Vector3::up();
        if (isImplosive) direction = -direction;
        // An object that cannot be damaged is not recorded, so another collider with the same key
        // can still take the hit.
        if (std::find(damaged.begin(), damaged.end(), key) == damaged.end() &&
            objectCanBeDamaged(&object)) {
            damaged.push_back(key);
            if (killObjectsInRadius) {
                killCharacter(projectileGameObject, &object, direction, explosionPosition,
                              explosionOwner, false);
            } else {
                // The hit goes to the object found rather than to the key, so the first damageable
                // collider met is the one that receives it.
                checkHealth(projectileGameObject, &object, explosionDamage, direction,
                            explosionPosition, explosionOwner, false, searchClosestWeakSpot,
                            ignoreShield, false, damageCanBeBlocked, false, -1, damageTypeID);
                if (damageTargetOverTime)
                    setDamageTargetOverTimeState(
                        &object, damageOverTimeDelay, damageOverTimeDuration, damageOverTimeAmount,
                        damageOverTimeRate, damageOverTimeToDeath, damageTypeID);
                if (removeDamageOverTimeState) removeDamagetTargetOverTimeState(&object);
            }
        }
        Rigidbody* body = col->attachedRigidbody();
        if (!body || body->isKinematic()) continue;
        if (std::find(pushed.begin(), pushed.end(), body) != pushed.end()) continue;
        // Recorded before the vehicle test, so a vehicle body that is refused is not tested again
        // for its other colliders.
        pushed.push_back(body);
        float force = explosionForce;
        if (isVehicle(&object)) {
            if (!applyExplosionForceToVehicles) continue;
            force *= explosionForceToVehiclesMultiplier;
        }
        // A negative force pulls toward the centre. With force 500 and a vehicle multiplier of 2,
        // a vehicle gets 1000, or -1000 in an implosion.
        body->addExplosionForce(isImplosive ? -force : force, explosionPosition, explosionRadius, 0,
                                forceMode);
    }
}

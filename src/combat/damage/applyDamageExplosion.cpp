// Explosions through the damage entry point: every receiver in the radius is hurt (or killed)
// once, from the centre outward (inward for implosions), characters with a ragdoll are pushed,
// and the bodies in range take the explosion's force scaled by their mass.
#include <algorithm>
#include <vector>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/events/remoteEventSystem.h"

// Each collider in range passes through four steps: the owner exclusions, damage, the remote
// event, then force. Only damage is limited by the list of receivers already hit; the event and
// force steps also run for objects that cannot be damaged.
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
    (void)removeDamageOverTimeState;  // accepted, not used
    // layerToSearch is ignored unless userLayerMask is set; otherwise all layers are searched.
    const int mask = userLayerMask ? layerToSearch.value : engine::Physics::allLayers;
    Collider* ownerCollider = explosionOwner ? explosionOwner->getComponent<Collider>() : nullptr;
    // Each receiver is hit once per explosion, whatever the number of its colliders in range
    // (body parts, a vehicle's several colliders); a vehicle is pushed once, any other body once
    // per collider.
    std::vector<SceneObject*> damaged;
    // Kept apart from the damaged list because it holds bodies, not receivers: a vehicle that
    // cannot be damaged still has to be pushed only once.
    std::vector<Rigidbody*> pushedVehicles;
    for (Collider* col : engine::Physics::overlapSphere(explosionPosition, explosionRadius, mask)) {
        if (!col) continue;
        SceneObject& object = col->sceneObject();
        // Skipping the owner leaves out the event and the force as well as the damage. Without an
        // explosionOwner this test excludes nobody.
        if (!canDamageProjectileOwner && explosionOwner &&
            (col == ownerCollider || object.transform().isChildOf(explosionOwner->transform())))
            continue;
        // This exclusion is independent of canDamageProjectileOwner: objects under the given
        // transform are skipped even when the owner may be hurt.
        if (checkObjectsInsideExplosionOwner && explosionOwnerTransform &&
            object.transform().isChildOf(*explosionOwnerTransform))
            continue;
        const Vector3 outward = object.transform().position() - explosionPosition;
        // A target at the very centre is pushed straight up.
        Vector3 direction = outward.sqrMagnitude() > 1e-10f ? outward.normalized() : Vector3::up();
        // For a target 2 units along +x from the centre, direction is (1, 0, 0) in an explosion
        // and (-1, 0, 0) in an implosion.
        if (isImplosive) direction = -direction;
        // Limbs and vehicle parts share their character or vehicle as key, so three limbs in range
        // lead to one hit. Anything else is its own key.
        SceneObject* key = getCharacterOrVehicle(&object);
        if (!key) key = &object;
        // The key is recorded only when this object can be damaged, so a part without a receiver
        // does not use up the hit of a later part that has one.
        if (std::find(damaged.begin(), damaged.end(), key) == damaged.end() &&
            objectCanBeDamaged(&object)) {
            damaged.push_back(key);
            // Killing replaces the whole damage branch: no ragdoll push and no damage over time
            // follow, but the event and force steps below still run.
            if (killObjectsInRadius) {
                killCharacter(projectileGameObject, &object, -direction, explosionPosition,
                              explosionOwner, false);
            } else {
                checkHealth(projectileGameObject, &object, explosionDamage, direction,
                            explosionPosition, explosionOwner, false, searchClosestWeakSpot,
                            ignoreShield, false, damageCanBeBlocked, false, -1, damageTypeID);
                if (pushCharacters && checkIfCharacterCanBePushedOnExplosions(&object))
                    pushRagdoll(&object, direction);
                if (damageTargetOverTime)
                    setDamageTargetOverTimeState(
                        &object, damageOverTimeDelay, damageOverTimeDuration, damageOverTimeAmount,
                        damageOverTimeRate, damageOverTimeToDeath, damageTypeID);
            }
        }
        // This stands outside the damaged check, so an object with two colliders in range gets the
        // event twice. Only a component on the object itself is called, not one behind a registry.
        if (checkForRemoteEventsOnObject)
            if (auto* events = object.getComponent<remoteEventSystem>())
                events->callRemoteEvent(remoteEventNameToActivate);

        // The position is read again after the damage step. At the very centre c is zero, so an
        // implosion adds no force there, whereas direction above falls back to up.
        const Vector3 toCentre = explosionPosition - object.transform().position();
        const Vector3 c = toCentre.magnitude() > 0.00001f ? toCentre.normalized() : Vector3::zero();
        const Vector3 scale =
            projectileGameObject ? projectileGameObject->transform().lossyScale() : Vector3::one();
        // The two flags are tested separately: both may act on one body, and with neither set no
        // force is added. Only the implosion uses the projectile's scale: with c (1, 0, 0), scale
        // 2, force 10 and mass 3 the pull is 60 along x.
        const auto push = [&](Rigidbody& body, float force) {
            if (isExplosive)
                body.addExplosionForce(force * body.mass(), explosionPosition, explosionRadius, 3,
                                       forceMode);
            if (isImplosive)
                body.addForce(
                    Vector3(c.x * scale.x, c.y * scale.y, c.z * scale.z) * force * body.mass(),
                    forceMode);
        };
        // The flag also changes how bodies are found: with it, applyForce may resolve a part to
        // another object's body; without it, only a body on the object itself is pushed.
        if (applyExplosionForceToVehicles) {
            Rigidbody* body = applyForce(&object);
            if (!body) continue;
            const bool vehicle = isVehicle(&object);
            if (vehicle) {
                // Several colliders of one vehicle resolve to the same body, which would otherwise
                // take the full force once for each of them.
                if (std::find(pushedVehicles.begin(), pushedVehicles.end(), body) !=
                    pushedVehicles.end())
                    continue;
                pushedVehicles.push_back(body);
            }
            // With a force of 500 and a multiplier of 2, a vehicle gets 1000 and any other body
            // 500, both before the mass is applied in push.
            push(*body,
                 vehicle ? explosionForce * explosionForceToVehiclesMultiplier : explosionForce);
        } else if (canApplyForce(&object)) {
            if (Rigidbody* body = object.getComponent<Rigidbody>()) push(*body, explosionForce);
        }
    }
}

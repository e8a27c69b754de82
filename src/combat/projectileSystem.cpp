#include "src/combat/projectileSystem.h"

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "src/combat/applyDamage.h"
#include "src/core/pooling/QRN_PoolingSystem.h"

void projectileSystem::checkToResetProjectile() {
    // A reused projectile starts as a new one: no target, no flight, no trail.
    if (projectileUsed) {
        target = nullptr;
        flying = false;
        rayShot = false;
        trailSpeedMultiplier = 1;
        destroyTrailAfterTime = false;
        lastObjectDamaged = nullptr;
    }
    projectileUsed = false;
}

void projectileSystem::setProjectileInfo(const projectileInfo& info) {
    currentProjectileInfo = info;
    firedTime = engine::Time::time();
}

void projectileSystem::initializeProjectile() {
    projectileUsed = true;
    startPosition = transform().position();
    // Ray shots resolve at once; anything else flies by itself from here on.
    flying = !rayShot && !currentProjectileInfo.useRayCastShoot;
    firedTime = engine::Time::time();
}

void projectileSystem::rayCastShoot(Collider* surface, Vector3 point, Vector3 direction) {
    startPosition = transform().position();
    rayShot = true;
    transform().setPosition(point);
    initializeProjectile();
    if (direction.sqrMagnitude() > 0) transform().setRotation(Quaternion::lookRotation(direction));
    if (surface) resolveHit(*surface, point, direction);
    destroyProjectile();
}

void projectileSystem::resolveHit(Collider& surface, Vector3 point, Vector3 direction) {
    SceneObject& hitObject = surface.sceneObject();
    const projectileInfo& info = currentProjectileInfo;
    // A shot never hurts the character that fired it.
    if (SceneObject* owner = info.owner.get();
        owner && hitObject.transform().isChildOf(owner->transform()))
        return;
    lastObjectDamaged = &hitObject;
    if (info.killInOneShot) {
        applyDamage::killCharacter(&sceneObject(), &hitObject, -direction, point, info.owner.get(),
                                   false);
        return;
    }
    // Each flight resolves exactly one hit, so the receiver's one-hit-per-projectile memory is
    // not asked: pooled projectiles are the same objects from shot to shot, and that memory
    // would swallow every shot of a fast weapon but the first within its window.
    applyDamage::checkHealth(
        &sceneObject(), &hitObject, info.projectileDamage, direction, point, info.owner.get(), true,
        info.searchClosestWeakSpot, info.ignoreShield, false, info.damageCanBeBlocked,
        info.canActivateReactionSystemTemporally, info.damageReactionID, info.damageTypeID);
}

void projectileSystem::destroyProjectile() {
    flying = false;
    if (currentProjectileInfo.projectilesPoolEnabled)
        QRN_PoolingSystem::Despawn(&sceneObject());
    else
        destroy(&sceneObject());
}

void projectileSystem::fixedUpdate() {
    if (!flying) return;
    if (engine::Time::time() > firedTime + noImpactDisableTimer) {
        destroyProjectile();
        return;
    }
    // Moves along the forward axis and resolves the first collider crossed on the way.
    const Vector3 from = transform().position();
    const Vector3 forward = transform().forward();
    const float length = currentProjectileInfo.projectileSpeed * engine::Time::fixedDeltaTime();
    engine::RaycastHit hit;
    if (engine::Physics::raycast(from, forward, hit, length,
                                 currentProjectileInfo.targetToDamageLayer.value,
                                 engine::QueryTriggerInteraction::Ignore) &&
        hit.collider) {
        transform().setPosition(hit.point);
        resolveHit(*hit.collider, hit.point, forward);
        destroyProjectile();
        return;
    }
    transform().setPosition(from + forward * length);
}

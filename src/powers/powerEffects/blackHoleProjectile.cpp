/*
 * Drives a projectile that comes to rest, opens as a black hole, draws objects in and finally
 * throws them out. activateProjectileAbility starts the sequence, and update then advances it by
 * comparing the time with stored timestamps, using flags to keep steps from repeating.
 * searchObjects fills two parallel lists, bodies and their objects, which pull and release walk
 * with one index. resetProjectile puts the run-time state back for another use.
 */
#include "src/powers/powerEffects/blackHoleProjectile.h"

#include <algorithm>

#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "engine/render/trailRenderer.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/behaviours/lifetime/destroyGameObject.h"

const engine::MessageTable* blackHoleProjectile::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(projectileSystem::messageTable())
            .add("activateProjectileAbility", &blackHoleProjectile::activateProjectileAbility)
            .add("stopBlackHole", &blackHoleProjectile::stopBlackHole);
    return &table;
}

// The black hole's own check runs first; the base handler then receives the same contact whether
// or not the check accepted it.
void blackHoleProjectile::onTriggerEnter(Collider& other) {
    checkBlackHoleContact(other);
    projectileSystem::onTriggerEnter(other);
}

void blackHoleProjectile::checkBlackHoleContact(Collider& other) {
    if (!canActivateEffect(&other)) return;
    projectileInfo& info = currentProjectileInfo;
    if (info.impactAudioElement.clip) createImpactSound(info.impactAudioElement);
    projectileUsed = true;
    objectToDamage = &other.sceneObject();
    // It sticks where it hit something without a body.
    if (!other.attachedRigidbody() && stopBullet)
        if (Rigidbody* body = mainRigidbody.get()) body->setIsKinematic(true);
}

void blackHoleProjectile::activateProjectileAbility() {
    abilityActivated = true;
    // One black hole at a time: the open ones go. Black holes still in flight or waiting in a
    // pool are left alone.
    for (blackHoleProjectile* other : engine::findObjectsOfType<blackHoleProjectile>()) {
        // This instance has just set its own flag, so it must be excluded by address or it would
        // destroy itself.
        if (other == this || !other->abilityActivated) continue;
        // Bodies held near the centre have their gravity switched off by pull, so they must get it
        // back before their black hole is destroyed.
        other->dropBlackHoleObjects();
        SceneObject::destroy(&other->sceneObject());
    }
    // The projectile falls under gravity until update freezes it when stopBulletTimer runs out.
    // Setting stopBullet also lets a contact freeze it sooner.
    if (Rigidbody* body = mainRigidbody.get()) body->setUseGravity(true);
    stopBullet = true;
    // A radius of 0.2 becomes 1. This is the projectile's own collider; the reach of the search is
    // set separately by getObjectsRadius.
    if (auto* sphere = sceneObject().getComponent<engine::SphereCollider>())
        sphere->setRadius(sphere->radius() * 5);
    if (engine::TrailRenderer* trail = mainTrailRenderer.get()) {
        trail->startWidth = 4;
        trail->endWidth = 3;
        trail->time = 2;
    }
}

// Returns null when no effect is assigned. The copy carries its own removal timer and can be gone
// before the black hole is, so users of the result check it first.
SceneObject* blackHoleProjectile::createParticles(SceneObject* particles, float timeToDestroy) {
    if (!particles) return nullptr;
    SceneObject& copy =
        engine::instantiate(*particles, transform().position(), transform().rotation());
    auto& remover = copy.addComponent<destroyGameObject>();
    remover.setTimer(timeToDestroy);
    return &copy;
}

void blackHoleProjectile::searchObjects() {
    projectileInfo& info = currentProjectileInfo;
    const std::vector<Collider*> around =
        engine::Physics::overlapSphere(currentPosition, getObjectsRadius, info.targetToDamageLayer);
    // Characters that can be pushed are handled first, each driven towards the centre. The sphere
    // is queried again afterwards, so the lists are built from the colliders present once the
    // pushes are done.
    for (Collider* collider : around) {
        SceneObject* object = &collider->sceneObject();
        if (applyDamage::checkIfCharacterCanBePushedOnExplosions(object))
            applyDamage::pushRagdoll(
                object, (currentPosition - object->transform().position()).normalized());
    }
    objectsStored = !around.empty();
    elementsToAbsorve.clear();
    rigidbodiesToAbsorve.clear();
    for (Collider* collider : engine::Physics::overlapSphere(currentPosition, getObjectsRadius,
                                                             info.targetToDamageLayer)) {
        // A collider belonging to a character or vehicle stands for the whole of it; any other
        // object counts only if force can be applied to it.
        SceneObject* object = applyDamage::getCharacterOrVehicle(&collider->sceneObject());
        if (!object) {
            object = &collider->sceneObject();
            if (!applyDamage::canApplyForce(object)) continue;
        }
        // Several colliders can lead to the same object. Without this test it would be pulled and
        // damaged once for each of them.
        const bool listed =
            std::any_of(elementsToAbsorve.begin(), elementsToAbsorve.end(),
                        [object](const Ref<SceneObject>& e) { return e.get() == object; });
        if (listed) continue;
        // tagToLocate is a list of accepted tags, so an empty list gathers nothing.
        if (std::find(tagToLocate.begin(), tagToLocate.end(), object->tag()) == tagToLocate.end())
            continue;
        Rigidbody* body = object->getComponent<Rigidbody>();
        if (body) body->setIsKinematic(false);
        object->sendMessage("pauseAI", engine::MessageArgument(true));
        elementsToAbsorve.push_back(object);
        // Added even when the object has no Rigidbody, because both lists must stay the same
        // length and order. pull and release skip the null entry.
        rigidbodiesToAbsorve.push_back(body);
    }
}

void blackHoleProjectile::pull() {
    projectileInfo& info = currentProjectileInfo;
    const Vector3 scale = transform().localScale();
    for (size_t i = 0; i < rigidbodiesToAbsorve.size(); i++) {
        Rigidbody* body = rigidbodiesToAbsorve[i].get();
        if (!body) continue;
        const Vector3 position = body->transform().position();
        // Within this distance the body is held still and no longer falls; farther out it is
        // pushed towards the centre on each pass.
        if (Vector3::distance(position, currentPosition) < minDistanceToStopAttraction) {
            body->setVelocity(Vector3::zero());
            body->setUseGravity(false);
        } else {
            blackHoleDirection = (currentPosition - position).normalized();
            // Multiplied component by component, so the black hole's size sets the strength:
            // direction (0, 1, 0) with scale (2, 2, 2) gives (0, 2, 0).
            blackHoleScale = Vector3::scale(blackHoleDirection, scale);
            // The mass factor lets light and heavy bodies gain speed alike when the force mode
            // divides by mass.
            body->addForce(blackHoleScale * blackHoleAttractionForce * body->mass(),
                           info.forceMode);
        }
        // canDamage was decided at the end of the previous pass and stays fixed during the loop,
        // so one damage pass reaches all held elements and not just the first.
        if (canDamage)
            if (SceneObject* element = elementsToAbsorve[i].get())
                applyDamage::checkHealth(&sceneObject(), element, info.projectileDamage,
                                         -transform().forward(), position, info.owner.get(), true,
                                         info.searchClosestWeakSpot, info.ignoreShield, false,
                                         info.damageCanBeBlocked, false, -1, info.damageTypeID);
    }
    canDamage = false;
    const float now = engine::Time::time();
    // With a damageRate of 0.5 and the last mark at 3.0, the first pass after 3.5 sets the flag
    // and the pass after that deals the damage.
    if (now > lastTimeDamage + damageRate) {
        lastTimeDamage = now;
        canDamage = true;
    }
}

// Ends the attraction: each remaining body gets its gravity back and is blown away from the
// centre, and its object, if still there, has its AI resumed and takes damage.
void blackHoleProjectile::release() {
    projectileInfo& info = currentProjectileInfo;
    for (size_t i = 0; i < rigidbodiesToAbsorve.size(); i++) {
        Rigidbody* body = rigidbodiesToAbsorve[i].get();
        if (!body) continue;
        body->setUseGravity(true);
        body->addExplosionForce(info.explosionForce * body->mass(), currentPosition,
                                info.explosionRadius, 3);
        SceneObject* element = elementsToAbsorve[i].get();
        if (!element) continue;
        element->sendMessage("pauseAI", engine::MessageArgument(false));
        // The release hits ten times as hard as one pass of the pull.
        applyDamage::checkHealth(&sceneObject(), element, info.projectileDamage * 10,
                                 -transform().forward(), body->transform().position(),
                                 info.owner.get(), false, false, info.ignoreShield, false,
                                 info.damageCanBeBlocked, false, -1, info.damageTypeID);
    }
    // From here on update neither searches, pulls nor releases again, though the object itself
    // remains until blackHoleDuration has passed.
    blackHoleCloseActivated = true;
}

void blackHoleProjectile::update() {
    projectileSystem::update();
    if (!abilityActivated) return;
    const float now = engine::Time::time();
    currentPosition = transform().position();
    if (stopBullet) {
        // The stop delay counts from the first update after activation. If that is at 5.0 and
        // stopBulletTimer is 1, the projectile freezes on the first update after 6.0.
        if (!stopDelayStarted) {
            stopDelayStarted = true;
            lastTimeProjectileFired = now;
        }
        if (now > lastTimeProjectileFired + stopBulletTimer) {
            if (Rigidbody* body = mainRigidbody.get()) {
                body->setIsKinematic(true);
                body->setUseGravity(false);
            }
            stopBullet = false;
            blackHoleActivated = true;
            lastTimeBlackHoleActive = now;
        }
    }
    if (!blackHoleActivated) return;
    // The stages below are all timed from the moment the black hole became active, not from one
    // another, so changing one delay does not shift the rest.
    const float opened = lastTimeBlackHoleActive;
    if (now > opened + timeToOpenBlackHoleAfterShoot) {
        if (!openingBlackHoleParticlesCreated) {
            openingEffect =
                createParticles(openingBlackHoleParticles.get(), timeToDestroyParticles);
            openingBlackHoleParticlesCreated = true;
        }
        // The search goes on until something is found, and stops with the release.
        if (!objectsStored && !blackHoleCloseActivated) searchObjects();
        if (objectsStored && !blackHoleCloseActivated) pull();
    }
    // Depends on time alone, not on the release, and hides the opening effect if it still exists.
    if (!closingBlackHoleParticlesCreated && now > opened + timeToActivateCloseParticles) {
        createParticles(closingBlackHoleParticles.get(), timeToDestroyParticles);
        closingBlackHoleParticlesCreated = true;
        if (SceneObject* effect = openingEffect.get()) effect->setActive(false);
    }
    // Waits for the opening effect to exist; until then the flag stays clear and the test is
    // repeated on the next update.
    if (!openParticlesActivated && now > opened + timeToActivateOpenParticles && openingEffect) {
        openingEffect->setActive(true);
        openParticlesActivated = true;
    }
    // Runs even when nothing was gathered; the lists are then empty and only the closing flag is
    // set.
    if (!blackHoleCloseActivated && now > opened + timeToCloseBlackHole) release();
    // Checked last, so a release that falls due in the same update still runs before the object
    // goes.
    if (now > opened + blackHoleDuration) SceneObject::destroy(&sceneObject());
}

// The early end, used when another black hole opens: held bodies get gravity and a push, without
// the damage that release deals.
void blackHoleProjectile::dropBlackHoleObjects() {
    projectileInfo& info = currentProjectileInfo;
    for (const Ref<Rigidbody>& held : rigidbodiesToAbsorve)
        if (Rigidbody* body = held.get()) {
            body->setUseGravity(true);
            body->addExplosionForce(info.explosionForce, transform().position(),
                                    info.explosionRadius, 3);
        }
    if (SceneObject* effect = openingEffect.get()) effect->setActive(false);
}

void blackHoleProjectile::resetProjectile() {
    projectileSystem::resetProjectile();
    abilityActivated = stopBullet = openingBlackHoleParticlesCreated = false;
    closingBlackHoleParticlesCreated = openParticlesActivated = objectsStored = false;
    // If stopDelayStarted stayed set, a reused projectile would not stamp its start and would
    // count the stop delay from the zero below.
    blackHoleActivated = blackHoleCloseActivated = canDamage = stopDelayStarted = false;
    lastTimeProjectileFired = lastTimeBlackHoleActive = lastTimeDamage = 0;
    // Both lists are emptied together to keep their indices matched. This drops the references
    // only; the bodies themselves are not changed here.
    elementsToAbsorve.clear();
    rigidbodiesToAbsorve.clear();
    openingEffect = nullptr;
}

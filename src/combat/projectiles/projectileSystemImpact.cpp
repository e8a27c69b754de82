// The impact road: what a projectile does when it meets a collider, by trigger contact, by the
// tunnelling guard's ray or at a ray-cast hit. Acceptance, armor surfaces, break-through counting,
// damage and push, explosion, sticking, surface effects and the impact event.
#include <algorithm>
#include <any>
#include <cstdio>
#include <string>

#include "engine/audio/audioClip.h"
#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/characterJoint.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/damage/characterDamageReceiver.h"
#include "src/combat/damage/decalManager.h"
#include "src/combat/damage/externalDamageProperties.h"
#include "src/combat/melee/slicing/sliceSystemUtils.h"
#include "src/combat/projectiles/armorSurfaceSystem.h"
#include "src/combat/projectiles/audioClipBip.h"
#include "src/combat/projectiles/projectileImpactSystem.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/core/behaviours/detection/checkCollisionType.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/pooling/QRN_PoolingSystem.h"

namespace {

// Turns the layer number into a bit and tests it in the mask. A mask of 513 (512 + 1) accepts
// layers 9 and 0 and refuses layer 3, whose bit is 8.
bool onLayer(const SceneObject& o, LayerMask mask) {
    return (mask.value & (1 << o.layer())) != 0;
}

// The list is held by pointer and may be null. A null list matches no tag, so callers need no
// check of their own.
bool hasTag(const projectileInfo::StringList& list, const std::string& tag) {
    return list && std::find(list->begin(), list->end(), tag) != list->end();
}

// A dynamic body that is not a limb of a living player, enemy or friend.
bool canApplyForce(SceneObject& object) {
    Rigidbody* body = object.getComponent<Rigidbody>();
    if (!body || body->isKinematic()) return false;
    SceneObject* character = applyDamage::getCharacter(&object);
    // Only a part that belongs to another object's character is refused. When the object hit is
    // the character root itself, or has no character, its dynamic body may be pushed, whatever its
    // tag.
    if (character && character != &object &&
        (character->compareTag("Player") || character->compareTag("enemy") ||
         character->compareTag("friend")))
        return false;
    return true;
}

}  // namespace

// The gate in front of every impact effect in checkSurface. It only reads state, so a refused
// contact leaves the projectile unchanged and a later one can still be accepted. projectileUsed
// blocks a spent projectile, projectilePaused one that an armor surface is holding.
bool projectileSystem::canActivateEffect(Collider* col) {
    if (!col || projectileUsed || projectilePaused) return false;
    const projectileInfo& info = currentProjectileInfo;
    SceneObject& object = col->sceneObject();
    if (!onLayer(object, info.targetToDamageLayer)) return false;
    if (info.useCustomIgnoreTags && hasTag(info.customTagsToIgnoreList, object.tag())) return false;
    // The shooter and everything parented below it are passed over, so a shot does not hit the
    // weapon or limbs it starts beside. The exemption ends when the record allows damage to the
    // owner or once the projectile has been caught by armor.
    if (SceneObject* owner = info.owner.get();
        owner && !info.allowDamageForProjectileOwner && !projectileCaptured &&
        (&object == owner || object.transform().isChildOf(owner->transform())))
        return false;
    // Physical shots ignore contacts during their first 0.05 seconds: fired at 12.00, a contact at
    // 12.03 is refused and one at 12.05 or later counts. Ray-cast shots are exempt because their
    // hit is handed over at the moment of firing, and the delay would swallow it.
    if (info.launchProjectile && !info.useRayCastShoot &&
        engine::Time::time() < lastTimeFired + 0.05f)
        return false;
    return true;
}

// Runs one contact through the whole impact road. Two results steer it: `used` means the
// projectile is spent and takes no more contacts, `counts` means this contact deals damage and
// leaves effects. The order matters, as later steps read the rotation, flags and objectToDamage
// set by earlier ones.
void projectileSystem::checkSurface(Collider* col) {
    projectileInfo& info = currentProjectileInfo;
    // 1. Ability projectiles hand the contact to their own components.
    if (info.projectileWithAbility && !ignoreProjectileWithAbilityState) {
        // The collider travels as a std::any holding a Collider*, so a receiver has to cast to
        // exactly that type. With no function name or no collider no message is sent, but the
        // ordinary road is still skipped.
        if (!abilityFunctionName.empty() && col)
            sceneObject().sendMessage(abilityFunctionName, engine::MessageArgument(std::any(col)));
        return;
    }
    if (!canActivateEffect(col)) return;
    SceneObject& object = col->sceneObject();
    objectToDamage = &object;
    armorSurfaceSystem* armor = object.getComponent<armorSurfaceSystem>();
    const bool onArmorLayer = object.layer() == armorLayer();

    // 4. Caught by an armor surface.
    if (info.projectileCanBeDeflected && onArmorLayer) {
        // Once caught, a projectile passes through further armor-layer surfaces without being
        // spent. returnBullet leaves projectileCaptured set, so one thrown back is not caught a
        // second time.
        if (projectileCaptured) return;
        // An armor-layer object without an armorSurfaceSystem falls through to an ordinary impact.
        // One whose armor is switched off ignores the contact entirely, and the projectile goes
        // on.
        if (armor) {
            if (!armor->armorActive) return;
            enableOrDisableMainTrailRenderer(false);
            // Parenting to the armor's own parent carries the held projectile along with the
            // wearer. The flags are set before addProjectile, so the armor receives a projectile
            // that already refuses contacts; returnBullet later lifts the pause and the parenting.
            transform().setParent(object.transform().parent());
            setCollisionDetectionMode();
            setKinematicState(true);
            projectilePaused = true;
            projectileCaptured = true;
            armor->addProjectile(this);
            return;
        }
    }

    // 5. and 6. Break-through and counting.
    bool used = false;
    // The two flags can differ. A piercing shot that meets a second limb of a target already hit
    // neither counts nor ends, while a stop layer can end the shot on a contact that does not
    // count.
    bool counts = false;
    projectileCanBreakThroughObjectResult = false;
    if (!info.breakThroughObjects) {
        used = counts = true;
    } else {
        projectileCanBreakThroughObjectResult = true;
        // Active blocking armor stops a piercing shot when its priority is at least the
        // projectile's. Against a projectile value of 3, armor of 3 or 4 stops it and armor of 2
        // is pierced like any other object. Clearing the result flag also keeps the ray-cast
        // continuation below from running.
        if (!info.canBreakThroughArmorSurface && onArmorLayer && armor && armor->armorActive &&
            armor->blockProjectilesFromBreakingThroughSurfaceEnabled &&
            armor->armorSurfacePriorityValue >= info.breakThroughArmorSurfacePriorityValue) {
            projectileCanBreakThroughObjectResult = false;
            used = counts = true;
        } else {
            // Counting goes by the whole character or vehicle, not by collider. A shot through an
            // arm and then the chest of one character uses up one impact and deals damage once,
            // unless the record allows repeated damage. Objects that belong to neither count as
            // themselves.
            SceneObject* key = applyDamage::getCharacterOrVehicle(&object);
            if (!key) key = &object;
            const bool seen =
                std::any_of(objectsCounted.begin(), objectsCounted.end(),
                            [&](const Ref<SceneObject>& o) { return o.get() == key; });
            if (!seen || info.canDamageSameObjectMultipleTimes) {
                objectsCounted.emplace_back(key);
                ++currentNumberOfImpacts;
                counts = true;
            }
            // Jumping to the limit lets the ordinary limit test below end the shot, even when this
            // object was counted before.
            if (info.stopBreakThroughObjectsOnLayer &&
                onLayer(object, info.layerToStopBreahtThroughObjects))
                currentNumberOfImpacts = info.numberOfImpacts;
            // This list holds single colliders, including those that did not count. The ray-cast
            // continuation skips them, otherwise it would find the same surface again.
            if (std::none_of(listOfColliderImpacts.begin(), listOfColliderImpacts.end(),
                             [&](const Ref<Collider>& c) { return c.get() == col; }))
                listOfColliderImpacts.emplace_back(col);
            // With numberOfImpacts at 3, a road through A, B, A again and C ends at C: the second
            // contact with A adds nothing, and C raises the count to 3.
            if (!info.infiniteNumberOfImpacts && currentNumberOfImpacts >= info.numberOfImpacts)
                used = true;
            // While the count stands at 1, the launch direction and full speed are restored, so
            // the first target does not turn or slow a piercing shot. Further colliders of that
            // first target pass here too. A zero launch direction gives no rotation to look along,
            // so the present one is kept.
            if (currentNumberOfImpacts == 1 && !info.useRayCastShoot) {
                if (!info.ignoreNewRotationOnProjectileImpact &&
                    info.forwardDirection.sqrMagnitude() > 1e-10f)
                    transform().setRotation(Quaternion::lookRotation(info.forwardDirection));
                setFlightVelocity(transform().forward() * info.projectileSpeed);
            }
        }
    }
    // Set before damage, reactions and events run. Any contact these cause in turn is then refused
    // by canActivateEffect instead of starting a second impact.
    if (used) projectileUsed = true;

    // 7. A spent projectile stops on static surfaces, or lets its second mesh take over.
    objectToDamage = &object;
    Rigidbody* objectBody = object.getComponent<Rigidbody>();
    if (used) {
        // Shots with gravity or a delayed explosion are not frozen at this step, so a grenade can
        // drop or roll until it goes off. They show the second mesh and switch on its collider
        // instead.
        const bool keepsFalling =
            info.useGravityOnLaunch || info.useGraivtyOnImpact || info.useExplosionDelay;
        if (!objectBody && !keepsFalling) {
            setCollisionDetectionMode();
            setKinematicState(true);
        }
        if (keepsFalling) {
            findMeshes();
            if (secondaryBulletMesh) secondaryBulletMesh->setActive(true);
            enableOrDisableSecondaryMeshCollider(true);
        }
    }

    // 8. Trigger reactions of the object hit.
    if (checkCollisionType* reaction = object.getComponent<checkCollisionType>())
        reaction->checkTriggerWithGameObject(&sceneObject(), true);

    // 9. Damage, status effects and push.
    if (counts) {
        // A one-shot kill replaces the damage, status effects and character push of the other
        // branch. Remote events and the force on the body still follow. For launched shots the
        // direction runs from the target to the projectile, otherwise it is the reverse of the
        // flight.
        if (info.killInOneShot) {
            const Vector3 direction =
                info.launchProjectile
                    ? (transform().position() - object.transform().position()).normalized()
                    : -transform().forward();
            applyDamage::killCharacter(&sceneObject(), &object, direction, transform().position(),
                                       info.owner.get(), false);
        } else if (info.projectileDamage > 0 || info.damageTypeID >= 0) {
            // Direct hits look for the closest weak spot, except on a body part: the part
            // already carries its spot's multiplier, and searching too would apply it twice.
            const bool searchWeakSpot = !object.getComponent<characterDamageReceiver>();
            applyDamage::checkHealth(
                &sceneObject(), &object, info.projectileDamage, -transform().forward(),
                transform().position(), info.owner.get(),
                projectileCanBreakThroughObjectResult && info.canDamageSameObjectMultipleTimes,
                searchWeakSpot, info.ignoreShield, false, info.damageCanBeBlocked,
                info.canActivateReactionSystemTemporally, info.damageReactionID, info.damageTypeID);
            // The status effects hang on the same condition as the damage. A record with damage 0
            // still applies them when its damageTypeID is 0 or higher; with damage 0 and a
            // negative type none of them happens.
            if (info.damageTargetOverTime)
                applyDamage::setDamageTargetOverTimeState(
                    &object, info.damageOverTimeDelay, info.damageOverTimeDuration,
                    info.damageOverTimeAmount, info.damageOverTimeRate, info.damageOverTimeToDeath,
                    info.damageTypeID);
            if (info.removeDamageOverTimeState)
                applyDamage::removeDamagetTargetOverTimeState(&object);
            if (info.sedateCharacters)
                applyDamage::sedateCharacter(&object, transform().position(), info.sedateDelay,
                                             info.useWeakSpotToReduceDelay,
                                             info.sedateUntilReceiveDamage, info.sedateDuration);
            if (info.pushCharacter)
                applyDamage::pushAnyCharacter(&object, info.pushCharacterForce,
                                              info.pushCharacterRagdollForce,
                                              transform().forward());
        }
        if (info.useRemoteEventOnObjectsFound) checkRemoteEvents(&object);
        // The push: along the flight, scaled by the body's mass unless the factor is 0.
        Rigidbody* pushed = nullptr;
        float factor = 1;
        // With vehicle force enabled, applyForce supplies the body to push and the multiplier
        // scales vehicles only. Otherwise the object's own body is pushed, provided canApplyForce
        // accepts it. `pushed` stays null when there is nothing to push.
        if (info.applyImpactForceToVehicles) {
            pushed = applyDamage::applyForce(&object);
            if (applyDamage::isVehicle(&object)) factor = info.impactForceToVehiclesMultiplier;
        } else if (canApplyForce(object)) {
            pushed = objectBody;
        }
        if (pushed && info.impactForceApplied != 0) {
            // A mass multiplier of 0 means "ignore the mass", not "no force". With an impact force
            // of 5 and a body of 80, a multiplier of 1 gives 400 and a multiplier of 0 gives 5; a
            // vehicle factor of 0.5 would halve either.
            const float mass =
                info.forceMassMultiplier != 0 ? pushed->mass() * info.forceMassMultiplier : 1.0f;
            pushed->addForce(transform().forward() * (info.impactForceApplied * mass * factor),
                             info.forceMode);
        }
        if (auto* external = object.getComponent<externalDamageProperties>())
            external->setDamageOwner(info.owner.get());
    }

    // 10. to 12. Explosion, nose along the flight, sticking.
    if (info.isExplosive || info.isImplosive) checkExplodeProjectile();
    // Has to come before sticking, because attachProjectileToSurface casts its rays along the
    // forward axis set here. A near-zero velocity direction is skipped, as it gives nothing to
    // look along.
    if (info.launchProjectile && velocityDirection.sqrMagnitude() > 1e-10f)
        transform().setRotation(Quaternion::lookRotation(velocityDirection));
    // Sticking takes precedence: with both settings on, gravity is not switched on here, even when
    // no surface is found to stick to.
    if (info.adhereToSurface)
        attachProjectileToSurface();
    else if (info.useGraivtyOnImpact)
        setUseGravityState(true);

    // 13. Effects, removal, and the rest of a ray-cast break-through road.
    if (counts) {
        // Explosive and implosive shots get their scorch and removal timer from
        // explodeProjectileFunction, after the delay if there is one. Doing it here as well would
        // freeze and hide a delayed charge at first contact.
        if (!info.isExplosive && !info.isImplosive) {
            setProjectileScorch();
            disableBullet(info.impactDisableTimer);
        }
        // A ray-cast shot has no flight to bring it to its next target, so the road looks for it.
        // rayCastShoot gets the nearest collider not met before, until the projectile is spent or
        // nothing is left on the line.
        if (info.useRayCastShoot && projectileCanBreakThroughObjectResult && !projectileUsed) {
            const engine::RaycastHit* next = nullptr;
            const std::vector<engine::RaycastHit> hits = engine::Physics::raycastAll(
                transform().position(), transform().forward(), engine::Physics::infinity,
                info.targetToDamageLayer.value);
            for (const engine::RaycastHit& h : hits) {
                Collider* c = h.collider.get();
                if (!c || c->getComponent<engine::CharacterJoint>()) continue;
                if (std::any_of(listOfColliderImpacts.begin(), listOfColliderImpacts.end(),
                                [&](const Ref<Collider>& seen) { return seen.get() == c; }))
                    continue;
                // The hits are not assumed to be sorted. With distances 12, 4 and 7, where the one
                // at 4 was already met, the one at 7 is taken.
                if (!next || h.distance < next->distance) next = &h;
            }
            if (next) {
                const engine::RaycastHit found = *next;
                rayCastShoot(found.collider.get(), found.point, transform().forward());
            }
        }
    }

    // 14. to 16. The loop guard and the impact event.
    ++loop;
    if (loop > 100) {
        Debug::logWarning("WARNING: loop in projectile system, stopping" + std::to_string(loop));
        return;
    }
    projectimeImpactState(objectToDamage.get());
    checkSliceObjectDetected(col);
}

// A slicing shot cuts what it hit: at the hit, or at the nearest of the named body parts of a
// character, and not at all when none of them is close enough.
void projectileSystem::checkSliceObjectDetected(Collider* col) {
    const projectileInfo& info = currentProjectileInfo;
    SceneObject* object = objectToDamage.get();
    if (!info.sliceObjectsDetected || !object || !col) return;
    // The setting works as a percentage against a random draw. At 40, a draw of 60 prevents the
    // cut, while a draw of 40 or less lets it go on.
    if (info.useGeneralProbabilitySliceObjects &&
        info.generalProbabilitySliceObjects < static_cast<float>(engine::Random::range(0, 101)))
        return;
    Vector3 slicePosition = transform().position();
    if (info.useBodyPartsSliceList && applyDamage::characterHasWeakSpotList(object)) {
        // The list is dereferenced directly, so a record with useBodyPartsSliceList on has to
        // carry one.
        const std::vector<std::string>& parts = *info.bodyPartsSliceList;
        if (!applyDamage::checkIfDamagePositionIsCloseEnoughToWeakSpotByName(
                object, slicePosition, parts, info.maxDistanceToBodyPart))
            return;
        const Vector3 closest = applyDamage::getClosestWeakSpotPositionToPosition(
            object, slicePosition, parts, true, info.maxDistanceToBodyPart);
        // The value (-1, -1, -1) is taken as "no part found"; the cut then stays at the
        // projectile's own position.
        if (closest != -Vector3::one()) slicePosition = closest;
    }
    const Transform& t = transform();
    sliceSystemUtils::processObjectToSlice(object, col, slicePosition, t.rotation(), 0.1f, t.up(),
                                           t.right(), t.forward(), 10, info.layerToSlice,
                                           info.randomSliceDirection, info.showSliceGizmo,
                                           info.activateRigidbodiesOnNewObjects);
}

void projectileSystem::projectimeImpactState(SceneObject* object) {
    if (!useEventOnImpact) return;
    // With the layer filter on, a missing object fails it and no event is raised. With the filter
    // off, a null object is passed on and only the plain event fires.
    if (useLayerMaskImpact && (!object || !onLayer(*object, layerMaskImpact))) return;
    callEventOnImpact(object);
}

void projectileSystem::callEventOnImpact(SceneObject* object) {
    // Listeners that want the object are called before the plain event, and only when there is an
    // object to pass.
    if (sendObjectDetectedOnImpactEvent && object) objectDetectedOnImpactEvent.invoke(object);
    eventOnImpact.invoke();
}

// ---- surface effects ----

void projectileSystem::setProjectileScorch() {
    // Two ways to mark the surface. The object's own impact decal is tried first, and success ends
    // the method without the projectile's scorch or particles. Otherwise the projectile uses its
    // own sound, scorch and particles.
    projectileInfo& info = currentProjectileInfo;
    SceneObject* object = objectToDamage.get();
    if (object) {
        const int index = decalManager::checkIfHasDecalImpact(object);
        if (decalManager::setImpactDecal(index, &transform(), object, info.scorchRayCastDistance,
                                         info.targetForScorchLayer, true,
                                         info.projectilesPoolEnabled)) {
            // Explosions keep their own sound even when the surface has supplied its decal.
            if (info.isExplosive || info.isImplosive) createImpactSound(info.impactAudioElement);
            return;
        }
    }
    if (info.impactAudioElement.clip) createImpactSound(info.impactAudioElement);
    if (object && info.scorch) {
        engine::RaycastHit scorchHit;
        const Vector3 forward = transform().forward();
        // The ray starts 0.4 behind the projectile, which may already touch or have entered the
        // surface; a ray starting inside could miss it. With a scorch distance of 1 it reaches 0.6
        // ahead of the projectile.
        if (engine::Physics::raycast(transform().position() - forward * 0.4f, forward, scorchHit,
                                     info.scorchRayCastDistance, info.targetForScorchLayer.value))
            decalManager::setScorch(transform().rotation(), info.scorch.get(), scorchHit, object,
                                    info.projectilesPoolEnabled);
    }
    creatImpactParticles();
}

void projectileSystem::creatImpactParticles() {
    // Both explodeProjectile and setProjectileScorch come here for one explosion. The flag lets
    // the first call through and makes the second do nothing.
    if (impactParticlesCreated) return;
    impactParticlesCreated = true;
    SceneObject* particles = currentProjectileInfo.impactParticles.get();
    if (!particles) return;
    if (currentProjectileInfo.projectilesPoolEnabled)
        QRN_PoolingSystem::Spawn(particles, transform().position(), transform().rotation(),
                                 currentProjectileInfo.maxAmountOfPoolElementsOnWeapon);
    else
        engine::instantiate(*particles, transform().position(), transform().rotation());
}

void projectileSystem::createImpactSound(Trelvik::Audio::AudioElement& sound) {
    projectileImpactSystem* impact = findImpactSystem();
    if (!impact) return;
    if (currentProjectileInfo.projectilesPoolEnabled) {
        // The sound plays on a separate pooled copy, so it does not depend on the projectile
        // staying active. If the pool gives no copy, or one without the component, the impact is
        // silent.
        SceneObject* copy = QRN_PoolingSystem::Spawn(&impact->sceneObject(), transform().position(),
                                                     transform().rotation(), 30);
        projectileImpactSystem* played =
            copy ? copy->getComponent<projectileImpactSystem>() : nullptr;
        if (!played) return;
        played->setSendObjectToPoolSystemToDisableState(true);
        played->activateImpactElements(transform().position(), sound);
    } else {
        impact->activateImpactElements(transform().position(), sound);
    }
}

void projectileSystem::disableBullet(float time) {
    // Sets the time left rather than removing anything. The impact clip may lengthen it: a timer
    // of 0.5 with a clip of 2.3 seconds gives 2.3, so the sound is not cut off.
    noImpactDisableTimer = time;
    if (AudioClip* clip = currentProjectileInfo.impactAudioElement.clip.get())
        noImpactDisableTimer = std::max(noImpactDisableTimer, clip->length());
    // Piercing shots take only the timer. Their body and mesh are left alone so that they can fly
    // on through the object.
    if (currentProjectileInfo.breakThroughObjects) return;
    setCollisionDetectionMode();
    setKinematicState(true);
    findMeshes();
    if (disableProjectileMeshOnImpact && bulletMesh) bulletMesh->setActive(false);
}

// ---- explosion ----

void projectileSystem::checkExplodeProjectile() {
    if (!projectileInfoAssigned) return;
    if (!currentProjectileInfo.useExplosionDelay) {
        explodeProjectileFunction();
        return;
    }
    // A new contact replaces a running countdown. A piercing explosive that meets another target
    // during the delay therefore starts the full delay again, and there is still only one
    // countdown.
    stopTask(explosionCoroutine);
    explosionCoroutine = startTask(explodeWithDelay());
}

engine::Task projectileSystem::explodeWithDelay() {
    projectileWaitingToExplodeActive = true;
    const float delay = currentProjectileInfo.explosionDelay;
    // Keeps the removal timer just behind the explosion: a delay of 3 gives 3.1. A shorter timer
    // could remove the projectile before it goes off. disableBullet sets the timer afresh after
    // the explosion.
    noImpactDisableTimer = delay + 0.1f;
    if (audioClipBip* bip = findBip()) bip->increasePlayTime(delay);
    co_await engine::waitForSeconds(delay);
    explodeProjectileFunction();
    projectileWaitingToExplodeActive = false;
}

void projectileSystem::explodeProjectileFunction() {
    const projectileInfo& info = currentProjectileInfo;
    if (!info.isExplosive && !info.isImplosive) return;
    engine::Transform* parent = transform().parent();
    // The projectile leaves its parent for the explosion, which may destroy or switch off the
    // object it sticks to. The kept reference is checked afterwards, and the projectile returns
    // only to a parent that still exists and is active in the scene.
    Ref<engine::Transform> keptParent = parent;
    if (parent) transform().setParent(nullptr);
    explodeProjectile();
    if (engine::Transform* p = keptParent.get(); p && p->sceneObject().activeInHierarchy())
        transform().setParent(p);
    setProjectileScorch();
    disableBullet(info.impactDisableTimer);
}

void projectileSystem::explodeProjectile() {
    // The blast happens once; later calls return here until explosionActivated is cleared.
    if (explosionActivated) return;
    const projectileInfo& info = currentProjectileInfo;
    creatImpactParticles();
    SceneObject* owner = info.owner.get();
    applyDamage::setExplosion(
        transform().position(), info.explosionRadius, true, info.targetToDamageLayer, owner,
        info.canDamageProjectileOwner, &sceneObject(), info.killInOneShot, info.isExplosive,
        info.isImplosive, info.explosionDamage, info.pushCharacters,
        info.applyExplosionForceToVehicles, info.explosionForceToVehiclesMultiplier,
        info.explosionForce, info.forceMode, false, owner ? &owner->transform() : &transform(),
        info.ignoreShield, info.useRemoteEventOnObjectsFoundOnExplosion,
        info.remoteEventNameOnExplosion, info.damageTypeID, info.damageTargetOverTime,
        info.damageOverTimeDelay, info.damageOverTimeDuration, info.damageOverTimeAmount,
        info.damageOverTimeRate, info.damageOverTimeToDeath, info.removeDamageOverTimeState,
        info.damageCanBeBlocked, info.searchClosestWeakSpot);
    explosionActivated = true;
    if (useEventOnExplosion) evenOnExplosion.invoke();
}

// ---- sticking and throwing back ----

void projectileSystem::attachProjectileToSurface() {
    const projectileInfo& info = currentProjectileInfo;
    const Vector3 position = transform().position();
    const Vector3 forward = transform().forward();
    const int mask = info.targetToDamageLayer.value;
    engine::RaycastHit surfaceHit;
    // The first search starts 0.7 behind the projectile, so a surface it has already entered can
    // still be met from outside. With a ray distance of 1 it looks 0.3 ahead. Only this direct
    // find shows the second mesh.
    bool found = engine::Physics::raycast(position - forward * 0.7f, forward, surfaceHit,
                                          info.scorchRayCastDistance, mask);
    if (found) {
        findMeshes();
        if (secondaryBulletMesh) secondaryBulletMesh->setActive(true);
    } else {
        // The fallback for glancing contacts that the thin ray misses: a sphere of radius 0.3 is
        // swept 0.35 forward, then down, then up along the projectile's own axes. The first
        // direction to meet something wins, even if another surface is nearer.
        for (Vector3 direction : {forward, -transform().up(), transform().up()}) {
            if (direction.sqrMagnitude() < 1e-10f) continue;
            if (engine::Physics::sphereCast(position, 0.3f, direction, surfaceHit, 0.35f, mask)) {
                found = true;
                break;
            }
        }
    }
    if (!found) return;
    hit = surfaceHit;
    // When the placement is refused, the collider is switched on and the projectile does not count
    // as stuck. Only a successful placement switches the collider off and raises the adhere event.
    if (!decalManager::placeProjectileInSurface(transform().rotation(), &transform(), surfaceHit,
                                                objectToDamage.get(), info.adhereToLimbs,
                                                info.ignoreSetProjectilePositionOnImpact)) {
        enableOrDisableProjectileCollider(true);
        return;
    }
    checkProjectilesParent();
    enableOrDisableProjectileCollider(false);
    if (useEventOnAdhereToSurface) eventOnAdhereToSurface.invoke(objectToDamage.get());
}

void projectileSystem::returnBullet(Vector3 direction, SceneObject* owner,
                                    bool ignoreProjectileOwner) {
    projectileInfo& info = currentProjectileInfo;
    // Read before info.owner is overwritten below; afterwards the original shooter could no longer
    // be aimed at. Despite its name, `direction` is used as a point in the world, not as a vector
    // to fly along.
    SceneObject* previousOwner = info.owner.get();
    engine::Transform* aim = nullptr;
    if (previousOwner && !ignoreProjectileOwner) aim = applyDamage::getPlaceToShoot(previousOwner);
    if (aim) {
        currentTarget = &aim->sceneObject();
        currentTargetTransform = aim;
        transform().lookAt(*aim);
    } else if ((direction - transform().position()).sqrMagnitude() > 1e-10f) {
        // Without a shooter to fly back at (none, ignored, or one with no aim point) the
        // projectile faces the given point: kept as it was caught, it would fly on into the
        // one who caught it.
        transform().lookAt(direction);
    }
    info.owner = owner;
    // The same 15 is used for the launch velocity below and has to match it: on a first
    // break-through impact checkSurface sets the speed again from this field.
    info.projectileSpeed = 15;
    // From here on the projectile really flies. Left on, the flag would make a piercing shot
    // search for its next target by ray instead of meeting it in flight.
    info.useRayCastShoot = false;
    enableOrDisableMainTrailRenderer(true);
    if (Collider* col = findCollider()) col->setEnabled(true);
    // Lifts the pause set when the armor caught it; until then canActivateEffect refuses every
    // contact.
    projectilePaused = false;
    transform().setParent(nullptr);
    setCollisionDetectionMode();
    if (Rigidbody* body = findRigidbody()) {
        // The body must be dynamic before it gets its velocity, since a kinematic body is not
        // driven by one.
        body->setIsKinematic(false);
        body->setVelocity(transform().forward() * 15.0f);
    } else {
        // A ray-cast shot has no body to carry it: it flies on by the swept flight, which meets
        // what lies on its way as a body's guard ray would.
        startFlightWithoutBody(transform().forward() * 15.0f, false);
    }
}

void projectileSystem::checkRemoteEvents(SceneObject* object) {
    // A null argument means the object of the latest impact. Without a target, a remote event
    // system on it or a list of names, nothing is called.
    SceneObject* target = object ? object : objectToDamage.get();
    if (!target) return;
    remoteEventSystem* events = target->getComponent<remoteEventSystem>();
    const projectileInfo::StringList& names = currentProjectileInfo.remoteEventNameList;
    if (!events || !names) return;
    // A copy: an event may hand the projectile a new record.
    const std::vector<std::string> list = *names;
    for (const std::string& name : list) events->callRemoteEvent(name);
}

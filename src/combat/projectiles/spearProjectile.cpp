/*
 * Handles a spear's impact: it halts the spear, may attach it to what it hit, deals damage or
 * kills, and pushes the target. A kill on an object that holds its own ragdoll adds a second
 * stage: the ragdoll is hung on the spear and a task moves both forward until a surface is near or
 * time runs out. The impact handler and the task share the velocity saved at impact and the flags
 * that keep the loop going or end it.
 */
#include "src/combat/projectiles/spearProjectile.h"

#include <cmath>
#include <limits>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/combat/damage/applyDamage.h"

namespace {

ragdollActivator* ragdollOf(SceneObject* object) {
    if (!object) return nullptr;
    if (auto* r = object->getComponent<ragdollActivator>()) return r;
    if (auto* registry = object->getComponent<playerComponentsManager>())
        return registry->getRagdollActivator();
    return nullptr;
}

// The body part of the ragdoll nearest to `point`; null when it has none.
Transform* nearestBodyPart(ragdollActivator& ragdoll, Vector3 point) {
    Transform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& part : ragdoll.getBodyPartsList()) {
        Transform* t = part.transform.get();
        if (!t) continue;
        const float d = Vector3::distance(t->position(), point);
        if (d < bestDistance) bestDistance = d, best = t;
    }
    return best;
}

}  // namespace

void spearProjectile::resetProjectile() {
    projectileSystem::resetProjectile();
    // Clearing the flags alone would not do: the loop tests them only at its top, so a task
    // waiting for the next fixed update would still move the spear once more.
    stopUpdateCoroutine();
    surfaceFound = false;
    carryingRagdoll = false;
    firstSurfaceDetected = false;
}

void spearProjectile::stopUpdateCoroutine() {
    stopTask(updateCoroutine);
}

void spearProjectile::checkObjectDetected(Collider* col) {
    if (!canActivateEffect(col)) return;
    const projectileInfo& info = currentProjectileInfo;
    projectileUsed = true;
    enableOrDisableMainTrailRenderer(false);
    SceneObject& object = col->sceneObject();
    objectToDamage = &object;
    setProjectileScorch();
    Rigidbody* body = findRigidbody();
    // Read before the body turns kinematic, because both the carry and the case of an already dead
    // target need the speed of flight.
    if (body) previousVelocity = body->velocity();
    setKinematicState(true);
    // A hit during a carry ends here, so it deals no damage and does not start the carry again.
    if (carryingRagdoll) return;

    Rigidbody* objectBody = object.getComponent<Rigidbody>();
    SceneObject* owner = applyDamage::getCharacterOrVehicle(&object);
    const bool isCharacter = applyDamage::isCharacter(&object);
    ragdollActivator* ragdoll = nullptr;
    bool ragdollThroughCharacter = false;
    if (objectBody) {
        ragdoll = object.getComponent<ragdollActivator>();
        if (!ragdoll && owner) {
            ragdoll = ragdollOf(owner);
            ragdollThroughCharacter = ragdoll != nullptr;
        }
        if (ragdoll) {
            Transform* part = nearestBodyPart(*ragdoll, transform().position());
            // Damage is dealt further down, so this asks whether the target was dead before this
            // hit. If so, a ragdoll found through the owner leaves the spear as a child of the
            // struck object, while one on the struck object itself is hung on the spear, which
            // gets its former velocity back.
            if (part && applyDamage::checkIfDead(&object)) {
                if (ragdollThroughCharacter) {
                    transform().setParent(&object.transform());
                } else {
                    if (body) {
                        body->setIsKinematic(false);
                        body->setVelocity(previousVelocity);
                    }
                    projectileUsed = false;
                    ragdoll->setRagdollOnExternalParent(&transform());
                }
                if (isCharacter) setIgnoreParentDestroyedState(true);
            }
        } else {
            transform().setParent(owner ? &owner->transform() : &object.transform());
            if (isCharacter) setIgnoreParentDestroyedState(true);
        }
    } else if (owner) {
        transform().setParent(&owner->transform());
    } else if (isCharacter) {
        setIgnoreParentDestroyedState(true);
    }
    checkProjectilesParent();

    const Vector3 backward = -transform().forward();
    const Vector3 position = transform().position();
    bool kill = info.killInOneShot;
    if (kill && useGeneralProbabilityToKillTargets) {
        // A whole number from 0 to 100: the kill happens unless the chance is below the draw.
        const int draw = engine::Random::range(0, 101);
        // With a chance of 30, draws 0 to 30 keep the kill and 31 to 100 turn it into ordinary
        // damage.
        if (generalProbabilityToKillTargets < static_cast<float>(draw)) kill = false;
    }
    if (!kill) {
        applyDamage::checkHealth(&sceneObject(), &object, info.projectileDamage, backward, position,
                                 info.owner.get(), false, true, info.ignoreShield, false,
                                 info.damageCanBeBlocked, info.canActivateReactionSystemTemporally,
                                 info.damageReactionID, info.damageTypeID);
    } else {
        applyDamage::killCharacter(&sceneObject(), &object, backward, position, info.owner.get(),
                                   false);
        // Only a ragdoll on the struck object itself is carried. The spear stays kinematic and the
        // task moves it by position; the root is made kinematic too, so that it follows its new
        // parent instead of the physics.
        if (ragdoll && !ragdollThroughCharacter) {
            projectilePaused = true;
            transform().setParent(nullptr);
            if (Transform* root = ragdoll->getRootMotion()) {
                currentRagdollRootMotion = root;
                root->setParent(&transform());
                if (Rigidbody* rootBody = root->sceneObject().getComponent<Rigidbody>())
                    rootBody->setIsKinematic(true);
            }
            currentRagdoll = ragdoll;
            ragdoll->setRagdollOnExternalParent(&transform());
            projectileUsed = false;
            carryingRagdoll = true;
            lastTimeSpearCarryingRagdoll = Time::time();
            stopUpdateCoroutine();
            updateCoroutine = startTask(carryRagdoll());
        }
    }

    // Push.
    Rigidbody* pushed = nullptr;
    if (info.applyImpactForceToVehicles)
        pushed = applyDamage::applyForce(&object);
    else if (applyDamage::canApplyForce(&object))
        pushed = objectBody;
    // Multiplying by mass gives light and heavy bodies the same change of speed under an impulse:
    // a force of 5 on a mass of 80 is an impulse of 400, which adds 5 units per second.
    if (pushed)
        pushed->addForce(transform().forward() * info.impactForceApplied * pushed->mass(),
                         info.forceMode);
}

void spearProjectile::pinRagdoll() {
    surfaceFound = true;
}

engine::Task spearProjectile::carryRagdoll() {
    while (carryingRagdoll && !surfaceFound) {
        co_await engine::waitForFixedUpdate();
        Transform* root = currentRagdollRootMotion.get();
        const Vector3 origin = root ? root->position() : transform().position();
        const Vector3 forward = transform().forward();
        engine::RaycastHit hit;
        // The long cast stops once it has found a surface without a rigidbody; from then on the
        // distance is measured to that remembered point.
        if (!firstSurfaceDetected &&
            engine::Physics::linecast(origin, origin + forward * extraDistanceRaycast, hit,
                                      layer.value) &&
            hit.collider && !hit.collider->attachedRigidbody()) {
            firstSurfaceDetected = true;
            surfacePoint = hit.point;
        }
        if (firstSurfaceDetected) {
            const float distance = Vector3::distance(origin, surfacePoint);
            if (distance < rayDistance) pinRagdoll();
            if (distance < extraDistanceRaycast && carryingRagdollSpeedMultiplier > 1)
                carryingRagdollSpeedMultiplier = 1;
        }
        // The short cast runs at each step, so it also catches a nearer surface than the
        // remembered one.
        if (engine::Physics::linecast(origin, origin + forward * rayDistance, hit, layer.value) &&
            hit.collider && !hit.collider->attachedRigidbody())
            pinRagdoll();
        // Leaving before the move keeps the spear where the surface was detected.
        if (surfaceFound) break;
        float step =
            previousVelocity.magnitude() * carryingRagdollSpeedMultiplier * Time::deltaTime();
        // The clamp limits the distance of one step, and 0 means no limit. At speed 20, multiplier
        // 2 and a step time of 0.02 the spear moves 0.8 units; a clamp of 0.5 cuts that to 0.5.
        if (maxProjectileSpeedClamp != 0) step = std::min(step, maxProjectileSpeedClamp);
        transform().setPosition(transform().position() + forward * step);
        // On timeout the pin flag serves only to end the loop: the spear returns to physics with
        // gravity and a forward impulse, so it falls on its own.
        if (Time::time() > lastTimeSpearCarryingRagdoll + delayToDropSpearIfNotSurfaceFound) {
            pinRagdoll();
            if (Rigidbody* body = findRigidbody()) {
                body->setIsKinematic(false);
                body->setUseGravity(true);
                body->addForce(
                    forward * previousVelocity.magnitude() * carryingRagdollSpeedMultiplier,
                    engine::ForceMode::Impulse);
            }
        }
    }
}

const engine::MessageTable* spearProjectile::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("checkObjectDetected", &spearProjectile::checkObjectDetected)
            .add("stopUpdateCoroutine", &spearProjectile::stopUpdateCoroutine);
    return &table;
}

/*
 * Steers an arrow between launch and impact, working with the projectileSystem found on its own
 * object. Each physics step pulls the arrow down and turns its nose; a hit freezes the body,
 * attaches or parents the arrow and then applies the surface rules. Enabling the object resets the
 * state, so a reused arrow starts without a parent and with the normal pull. A hit that attaches
 * the arrow also starts a task that goes on moving it over later frames, and its handle is kept so
 * that a reset or another hit can stop it.
 */
#include "src/combat/projectiles/arrowProjectile.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/melee/attacks/meleeAttackSurfaceInfo.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/combat/projectiles/projectilesOnCharacterBodyManager.h"
#include "src/core/behaviours/lifetime/spawnObject.h"

void arrowProjectile::awake() {
    // References that are already set are kept; the lookups only fill empty ones.
    if (!mainProjectileSystem)
        mainProjectileSystem = sceneObject().getComponent<projectileSystem>();
    if (!mainRigidbody) mainRigidbody = sceneObject().getComponent<Rigidbody>();
}

void arrowProjectile::onEnable() {
    resetProjectile();
}

void arrowProjectile::resetProjectile() {
    applyArrowForces = true;
    // Stopped before the parent is cleared: the task moves the local position towards a target
    // worked out in the old parent's space, which means another place once there is no parent.
    stopAdjustArrowToSurfaceDetectedCoroutine();
    transform().setParent(nullptr);
    // Drops the value a caller gave through setNewArrowDownForce, so it has to be set again after
    // each reset.
    currentArrowDownForce = 1;
    attachedToBodyPart = false;
}

void arrowProjectile::stopAdjustArrowToSurfaceDetectedCoroutine() {
    stopTask(adjustArrowCoroutine);
}

void arrowProjectile::fixedUpdate() {
    projectileSystem* projectile = mainProjectileSystem.get();
    if (!projectile) return;
    // The arrow stays visible after its impact.
    projectile->disableProjectileMeshOnImpact = false;
    if (projectile->isProjectileUsed() || !applyArrowForces) return;
    const projectileInfo& info = projectile->currentProjectileInfo;
    // Homing and seeking shots get neither the pull nor the turn. The switch stays off until the
    // next reset, even though a hit clears both flags.
    if (info.isHommingProjectile || info.isSeeker) {
        applyArrowForces = false;
        return;
    }
    if (showDebugPrint) Debug::log("searching");
    Rigidbody* body = mainRigidbody.get();
    if (!body) return;
    // Scaling by the mass gives heavy and light arrows the same pull: with an amount of 5 and a
    // down force of 1, a mass of 1 gets 5 and a mass of 2 gets 10.
    if (!useGravityOnArrow && gravityForceDownAmount > 0)
        body->addForce(-Vector3::up() * currentArrowDownForce * gravityForceDownAmount *
                       body->mass());
    if (rotateArrowWithGravity && gravityForceRotationSpeed > 0 && !body->isKinematic()) {
        // A projectile flying without its body is given zero velocity. The look vector is then
        // only the extra tilt, and with that at 0 as well the length test below skips the turn.
        const Vector3 velocity =
            projectile->isFlyingWithoutBody() ? Vector3::zero() : body->velocity();
        // A positive extraRotationAmount tips the nose below the flight path: velocity (0, 0, 20)
        // with an amount of 2 looks along (0, -2, 20).
        const Vector3 look = velocity - Vector3::up() * extraRotationAmount;
        if (look.sqrMagnitude() > 0) {
            targetRotation = Quaternion::lookRotation(look, Vector3::up());
            // The share of the remaining turn made in this step: 0.02 s at speed 5 and down force
            // 1 gives 0.1. The clamp stops a large down force from overshooting the target
            // rotation.
            const float t = std::clamp(
                Time::deltaTime() * gravityForceRotationSpeed * currentArrowDownForce, 0.0f, 1.0f);
            transform().setRotation(Quaternion::lerp(transform().rotation(), targetRotation, t));
        }
    }
}

void arrowProjectile::checkObjectDetected(SceneObject* objectDetected) {
    projectileSystem* projectile = mainProjectileSystem.get();
    if (!objectDetected || !projectile) return;
    if (showDebugPrint) Debug::log("detected " + objectDetected->name());
    projectile->setProjectileUsedState(true);
    projectile->projectilePaused = true;
    projectile->enableOrDisableMainTrailRenderer(false);
    Rigidbody* body = mainRigidbody.get();
    if (body) body->setIsKinematic(true);

    bool attached = false;
    bool dead = false;
    if (applyDamage::objectCanBeDamaged(objectDetected)) {
        // With an offset of 0.5 the custom point lies half a unit ahead of the arrow along its
        // nose; an offset of 0 passes the zero vector instead.
        const Vector3 custom =
            attachProjectileToSurfaceOffset != 0
                ? transform().position() + transform().forward() * attachProjectileToSurfaceOffset
                : Vector3::zero();
        attached = applyDamage::attachObjectToSurfaceFound(
            &objectDetected->transform(), &transform(), transform().position(), true, custom);
        dead = applyDamage::checkIfDead(objectDetected);
    }
    attachedToBodyPart = attached;
    if (body) {
        body->setUseGravity(false);
        body->setIsKinematic(true);
    }
    // An arrow that was not attached still has to follow an object that can move, recognised by
    // its tag or its Rigidbody. Static surfaces and dead targets are left out.
    if (!attached && !dead &&
        (objectDetected->compareTag(movingObjectsTag) || objectDetected->getComponent<Rigidbody>()))
        applyDamage::checkParentToAssign(&transform(), &objectDetected->transform());
    projectile->setIgnoreParentDestroyedState(true);
    projectile->checkProjectilesParent();
    if (useEventOnArrowImpact) eventOnArrowImpact.invoke();

    if (checkSurfaceTypeDetected)
        if (auto* surface = objectDetected->getComponent<meleeAttackSurfaceInfo>()) {
            const std::string& name = surface->getSurfaceName();
            // The first rule with the surface's name wins. With no match, or a rule that lacks
            // either bounce flag, the arrow stays as the steps above left it.
            auto rule =
                std::find_if(arrowSurfaceTypeInfoList.begin(), arrowSurfaceTypeInfoList.end(),
                             [&](const auto& r) { return r.Name == name; });
            if (rule != arrowSurfaceTypeInfoList.end() && rule->isObstacle &&
                rule->arrowBounceOnSurface) {
                if (rule->dropArrowPickupOnBounce) {
                    // The object goes inactive, but the rest of this call still runs; that is why
                    // activeInHierarchy is tested before the slide task is started.
                    sceneObject().setActive(false);
                    eventToDropArrowPickupOnBounce.invoke();
                    // The last spawned object is read right after the event, so the push reaches
                    // the new pickup only if a listener spawned it through mainSpawnObject during
                    // the invoke.
                    if (rule->addExtraForceOnBounce && mainSpawnObject)
                        if (SceneObject* pickup = mainSpawnObject->getLastObjectSpawned())
                            if (Rigidbody* pickupBody = pickup->getComponent<Rigidbody>()) {
                                // One random sign for both torques, so pickups do not all tumble
                                // the same way.
                                const float s = engine::Random::range(0, 2) == 0 ? 1.0f : -1.0f;
                                pickupBody->addForce(
                                    -pickup->transform().forward() * rule->extraForceOnBounce,
                                    engine::ForceMode::Impulse);
                                pickupBody->addTorque(transform().right() * s * 10,
                                                      engine::ForceMode::Impulse);
                                pickupBody->addTorque(-transform().up() * s * 5,
                                                      engine::ForceMode::Impulse);
                            }
                } else if (body) {
                    // Takes back the freeze made at the start of the hit, so that the arrow itself
                    // falls off the surface.
                    body->setIsKinematic(false);
                    body->setUseGravity(true);
                    projectile->enableOrDisableSecondaryMeshCollider(true);
                }
            }
        }

    projectilesOnCharacterBodyManager* remover = nullptr;
    // The manager named by the character's registry comes first; a component on the object hit is
    // the fallback when there is no registry or it holds none.
    if (auto* registry = objectDetected->getComponent<playerComponentsManager>())
        remover = registry->getProjectilesOnCharacterBodyManager();
    if (!remover) remover = objectDetected->getComponent<projectilesOnCharacterBodyManager>();
    if (remover) remover->addProjectileToCharacterBody(&sceneObject());

    if (attached && sceneObject().activeInHierarchy()) {
        stopAdjustArrowToSurfaceDetectedCoroutine();
        adjustArrowCoroutine = startTask(adjustArrowToSurfaceDetected());
    }
    projectile->currentProjectileInfo.isHommingProjectile = false;
    projectile->currentProjectileInfo.isSeeker = false;
}

engine::Task arrowProjectile::adjustArrowToSurfaceDetected() {
    // The goal lies a little further along the nose. Converting it into the parent's space lets it
    // travel with a moving body part during the slide.
    Vector3 target = transform().position() + transform().forward() * offsetOnCharacterBodyParent;
    if (Transform* parent = transform().parent()) target = parent->inverseTransformPoint(target);
    float progress = 0, timer = 0;
    while (true) {
        // The growing progress is applied to the distance still left, so the slide starts gently
        // and speeds up. At 0.02 s a frame and a value of 4 the shares are 0.005, 0.01, 0.015 and
        // so on; a larger adjustToSurfaceSpeed makes it slower.
        progress += Time::deltaTime() / adjustToSurfaceSpeed;
        const Vector3 local = transform().localPosition();
        transform().setLocalPosition(local + (target - local) * std::clamp(progress, 0.0f, 1.0f));
        timer += Time::deltaTime();
        // Ends when close enough, or after 3 seconds so that the task cannot run on for a goal it
        // does not reach.
        if (Vector3::distance(transform().localPosition(), target) < 0.01f || timer > 3) {
            if (showDebugPrint)
                Debug::log("target reached " + std::to_string(target.x) + ", " +
                           std::to_string(target.y) + ", " + std::to_string(target.z));
            break;
        }
        co_await engine::nextFrame();
    }
}

const engine::MessageTable* arrowProjectile::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("checkObjectDetected", &arrowProjectile::checkObjectDetected)
            .add("resetProjectile", &arrowProjectile::resetProjectile);
    return &table;
}

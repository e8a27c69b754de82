// Homing volleys and launched shots of the energy powers: targets located under the aim while
// the fire input is held, one projectile sent after each on release; projectiles thrown as
// free bodies along a parabola onto the aimed point.
#include <algorithm>

#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/core/pooling/QRN_PoolingSystem.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/powers/energyPowers/otherPowers.h"

// Finds what the aim rests on and sends projectiles there, either as a volley or as a thrown body.
// A press sets homingProjectiles, targets then gather in locatedEnemies, and the release fires one
// projectile for each and empties the list. Throws take another path: fireProjectile first stores
// objectiveFound and aimedZone, and only then launches the body, since the launch speed is
// computed from those two fields. Both paths share the ray test below, which sees past the
// player's own collider.
bool otherPowers::aimRay(Vector3 from, Vector3 direction, engine::RaycastHit& hit) const {
    if (!engine::Physics::raycast(from, direction, hit, engine::Physics::infinity,
                                  layerToDamage.value, engine::QueryTriggerInteraction::Ignore))
        return false;
    if (hit.collider.get() != playerCollider.get()) return true;
    // The camera may look through the character, so a hit on the player is stepped over: a second
    // ray starts 0.2 units further along the aim and replaces the first hit. There is only one
    // such retry.
    return engine::Physics::raycast(hit.point + direction * 0.2f, direction, hit,
                                    engine::Physics::infinity, layerToDamage.value,
                                    engine::QueryTriggerInteraction::Ignore);
}

// Adds at most one target per call, so a volley builds up as the aim moves from one target to the
// next.
void otherPowers::locateHomingTarget() {
    const Powers* power = getCurrentPower();
    engine::Transform* camera = mainCameraTransform.get();
    if (!power || !camera) return;
    // Tested before the ray, so a full list costs no physics query. With a maximum of 3, the
    // fourth target is never added.
    if (static_cast<int>(locatedEnemies.size()) >= power->homingProjectilesMaxAmount) return;
    engine::RaycastHit hit;
    if (!aimRay(camera->position(), camera->forward(), hit) || !hit.collider) return;
    // The ray may strike a limb or a part, so tags are compared on the character or vehicle that
    // owns it.
    SceneObject* owner = applyDamage::getCharacterOrVehicle(&hit.collider->sceneObject());
    if (!owner || owner == &sceneObject()) return;
    const auto& tags = power->tagToLocate;
    // An empty tag list matches nothing, so such a power locates no targets.
    if (std::none_of(tags.begin(), tags.end(),
                     [owner](const std::string& tag) { return owner->compareTag(tag); }))
        return;
    SceneObject* aimPoint = applyDamage::getPlaceToShootGameObject(owner);
    if (!aimPoint) return;
    // The list holds aim points rather than owners, so the duplicate test compares aim points.
    // Without it, holding the aim on one enemy would fill the volley with that enemy.
    for (const auto& located : locatedEnemies)
        if (located.get() == aimPoint) return;
    locatedEnemies.push_back(aimPoint);
    QRN_Utils::addElementToPlayerScreenObjectivesManager(&sceneObject(), aimPoint,
                                                         power->locatedEnemyIconName);
}

void otherPowers::removeLocatedEnemiesIcons() {
    // Icons are removed by target, so this walk has to come before the list is cleared.
    for (const auto& located : locatedEnemies)
        if (SceneObject* target = located.get())
            QRN_Utils::removeElementToPlayerScreenObjectivesManager(&sceneObject(), target);
    locatedEnemies.clear();
}

void otherPowers::fireHomingProjectiles() {
    homingProjectiles = false;
    Powers* power = getCurrentPower();
    engine::Transform* shootPoint = shootsettings.shootZone.get();
    engine::Transform* camera = mainCameraTransform.get();
    // Targets can be destroyed between being located and the release. They are dropped first, so a
    // volley with none left ends below without sound, cost or recoil.
    locatedEnemies.erase(std::remove_if(locatedEnemies.begin(), locatedEnemies.end(),
                                        [](const Ref<SceneObject>& t) { return !t; }),
                         locatedEnemies.end());
    if (!power || !shootPoint || !camera || locatedEnemies.empty()) {
        removeLocatedEnemiesIcons();
        return;
    }
    createShootParticles();
    SceneObject* prefab = power->projectile.get();
    if (prefab && prefab->getComponent<projectileSystem>()) {
        for (const auto& located : locatedEnemies) {
            SceneObject* projectile =
                projectilesPoolEnabled
                    ? QRN_PoolingSystem::Spawn(prefab, shootPoint->position(), camera->rotation(),
                                               maxAmountOfPoolElementsOnWeapon)
                    : &engine::instantiate(*prefab, shootPoint->position(), camera->rotation());
            if (!projectile) continue;
            currentProjectile = projectile;
            projectileSystem* shot = projectile->getComponent<projectileSystem>();
            shot->checkToResetProjectile();
            setProjectileInfo();
            shot->setProjectileInfo(power->newProjectileInfo);
            // The projectiles of a volley are given the same record of the power, so the target is
            // set on each projectile instead.
            shot->setEnemy(located.get());
            engine::RaycastHit hit;
            if (power->useRayCastShoot && aimRay(camera->position(), camera->forward(), hit))
                shot->rayCastShoot(hit.collider.get(), hit.point, camera->forward());
            else
                shot->initializeProjectile();
        }
    }
    // Must follow the loop, because it empties the list the loop walks.
    removeLocatedEnemiesIcons();
    // One volley: one sound, the power's energy once (its release spent nothing) and one recoil.
    playShotSound(*power);
    // Three targets at a cost of 10 spend 10, not 30.
    usePowerBar(power->amountPowerNeeded);
    activatePowerHandRecoil();
}

// Returns the starting velocity that carries a body from origin to target, or (-1, -1, -1) when no
// surface was aimed at and the power has no fallback distance. launchCurrentProjectile tests for
// that exact value.
Vector3 otherPowers::getParableSpeed(Vector3 origin, Vector3 target, Vector3 cameraDirection) {
    const Powers* power = getCurrentPower();
    if (!objectiveFound) {
        if (!power || !power->useMaxDistanceWhenNoSurfaceFound) return Vector3(-1, -1, -1);
        target = origin + cameraDirection * power->maxDistanceWhenNoSurfaceFound;
    }
    // Height is measured along the character's up, so the arc also fits a character standing on a
    // wall or ceiling.
    const Vector3 up = transform().up();
    const Vector3 delta = target - origin;
    const float height = Vector3::dot(delta, up);
    const Vector3 horizontal = delta - up * height;
    const float length = horizontal.magnitude();
    // A target straight above or below has no horizontal part; the zero vector avoids a division
    // by zero.
    const Vector3 along = length > 0.00001f ? horizontal / length : Vector3::zero();
    // Flight time is the straight distance at 20 units per second; a target at the origin gives
    // zero and is caught before the divisions.
    const float time = delta.magnitude() / 20;
    if (time <= 0) return Vector3::zero();
    Vector3 flat = along * (length / time);
    flat = flat - up * Vector3::dot(flat, up);
    // The second term makes up for the fall during flight. For a target 16 units away and 12 up,
    // the distance is 20 and the time 1 s, so with gravity 9.81 the flat speed is 16 and the
    // vertical 12 + 4.905 = 16.905.
    const float vertical = height / time + time * engine::Physics::gravity().magnitude() * 0.5f;
    return flat + up * vertical;
}

void otherPowers::launchCurrentProjectile(Rigidbody* body, Vector3 cameraDirection) {
    const Powers* power = getCurrentPower();
    if (!body || !power) return;
    // The body was held kinematic since it was spawned, and a kinematic body ignores forces, so
    // this comes before any push.
    body->setIsKinematic(false);
    if (power->useParableSpeed) {
        const Vector3 velocity =
            getParableSpeed(body->transform().position(), aimedZone, cameraDirection);
        if (velocity == Vector3(-1, -1, -1))
            body->addForce(body->transform().forward() * 100, engine::ForceMode::VelocityChange);
        else
            body->addForce(velocity, engine::ForceMode::VelocityChange);
        return;
    }
    const engine::Transform* direction = power->parableDirectionTransform.get();
    const Vector3 push = direction ? direction->forward() : body->transform().forward();
    // An impulse is divided by the mass, unlike the velocity changes above: a projectileSpeed of
    // 30 moves a body of mass 2 at 15.
    body->addForce(push * power->projectileSpeed, engine::ForceMode::Impulse);
}

/*
 * Works out where a thrown projectile should land and gives its body the push that takes it there.
 * A caller first refreshes the aim point with findLandingPoint, then turns it into an arc with
 * parableSpeed, and last hands that velocity to push. The aim point and its found flag belong to
 * the caller and carry over from one shot to the next.
 */
#include "src/combat/firearm/projectileLaunch.h"

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/character/gravity/artificialObjectGravity.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/firearm/weaponInfo.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

namespace projectileLaunch {

bool aimRay(Vector3 origin, Vector3 direction, float distance, LayerMask layer, const Collider* own,
            engine::RaycastHit& hit, bool& ownOnly) {
    ownOnly = false;
    const auto ignore = engine::QueryTriggerInteraction::Ignore;
    if (!engine::Physics::raycast(origin, direction, hit, distance, layer.value, ignore))
        return false;
    if (!own || hit.collider.get() != own) return true;
    // The second ray has the full distance again, measured from 0.2 past the first hit: with
    // distance 50 and the owner hit at 1, it reaches to 51.2.
    if (engine::Physics::raycast(hit.point + direction * 0.2f, direction, hit, distance,
                                 layer.value, ignore))
        return true;
    ownOnly = true;
    return false;
}

void fallWithCharacterGravity(SceneObject& projectile, playerWeaponsManager* manager) {
    if (!manager) return;
    auto* registry = manager->sceneObject().getComponent<playerComponentsManager>();
    gravitySystem* gravity = registry ? registry->getGravitySystem() : nullptr;
    const Vector3 up = gravity ? gravity->getCurrentNormal() : Vector3::up();
    // Under the world's own up the engine's gravity already pulls the right way, so no component
    // is added.
    if (up == Vector3::up()) return;
    auto* fall = projectile.getComponent<artificialObjectGravity>();
    // An existing component is reused, so a projectile launched again does not collect a second
    // one.
    if (!fall) fall = &projectile.addComponent<artificialObjectGravity>();
    fall->setCurrentGravity(-up);
}

void findLandingPoint(Vector3 aimPosition, Vector3 aimDirection, float distance, LayerMask layer,
                      const Collider* own, Vector3& aimedZone, bool& objectiveFound) {
    engine::RaycastHit hit;
    bool ownOnly = false;
    if (aimRay(aimPosition, aimDirection, distance, layer, own, hit, ownOnly)) {
        aimedZone = hit.point;
        objectiveFound = true;
    } else if (!ownOnly) {
        objectiveFound = false;
    }
}

Vector3 parableSpeed(Vector3 origin, Vector3 aimDirection, bool objectiveFound, Vector3 aimedZone,
                     float maxDistanceWhenNoSurfaceFound, const SceneObject* frame) {
    const Vector3 target =
        objectiveFound ? aimedZone : origin + aimDirection * maxDistanceWhenNoSurfaceFound;
    const Vector3 up = frame ? frame->transform().up() : Vector3::up();
    const Vector3 d = target - origin;
    const float h = Vector3::dot(d, up);
    const Vector3 p = d - up * h;
    const float g = p.magnitude();
    const Vector3 n = g > 0.00001f ? p / g : Vector3::zero();
    // Flight time grows with distance. A target 40 away and 30 up is 50 off, so 2.5 s: 16 m/s
    // across and 12 m/s up, plus 1.25 times gravity to make up for the fall.
    const float time = d.magnitude() / 20;
    // A target at the origin gives no time to divide by, so the velocity is zero.
    if (time <= 0) return Vector3::zero();
    const Vector3 horizontal = n * (g / time);
    return horizontal - up * Vector3::dot(horizontal, up) +
           up * (h / time + time * engine::Physics::gravity().magnitude() * 0.5f);
}

void push(Rigidbody& body, const weaponInfo& w, Vector3 aimDirection, bool objectiveFound,
          Vector3 arcVelocity) {
    // Forces do not move a kinematic body, so it must be freed before any push.
    body.setIsKinematic(false);
    if (w.useParableSpeed) {
        if (!objectiveFound && !w.useMaxDistanceWhenNoSurfaceFound) {
            body.addForce(body.transform().forward() * 100, engine::ForceMode::VelocityChange);
            return;
        }
        // VelocityChange ignores mass, so the arc holds for a body of any weight; the Impulse
        // below is divided by it.
        body.addForce(arcVelocity, engine::ForceMode::VelocityChange);
        return;
    }
    const Transform* launchTransform = w.parableDirectionTransform.get();
    const Vector3 direction = launchTransform ? launchTransform->forward() : aimDirection;
    body.addForce(direction * w.projectileSpeed, engine::ForceMode::Impulse);
}

}  // namespace projectileLaunch

/*
 * Handles the impact of a blade projectile: it halts the blade, attaches it to what was struck,
 * then deals damage or an outright kill and pushes a body. The message table makes the handler
 * reachable by name on top of the projectile system's own entries. Settings for the hit come from
 * the shared currentProjectileInfo, and the struck object is left in objectToDamage. Halting and
 * attaching come before damage, and a dead ragdoll is the case where the blade is set moving
 * again.
 */
#include "src/powers/powerEffects/nanoBlade.h"

#include <limits>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/combat/damage/applyDamage.h"

const engine::MessageTable* nanoBlade::messageTable() const {
    // The table is built on the first call and shared by every blade, so it must hold nothing that
    // belongs to one instance.
    static const engine::MessageTable table =
        engine::MessageTable(projectileSystem::messageTable())
            .add("checkObjectDetected", &nanoBlade::checkObjectDetected);
    return &table;
}

void nanoBlade::checkObjectDetected(Collider* col) {
    if (!canActivateEffect(col)) return;
    projectileInfo& info = currentProjectileInfo;
    projectileUsed = true;
    enableOrDisableMainTrailRenderer(false);
    SceneObject* hit = &col->sceneObject();
    objectToDamage = hit;
    setProjectileScorch();
    Rigidbody* blade = mainRigidbody.get();
    // The velocity is read before the body turns kinematic, because the dead-body case below needs
    // it to resume the same flight.
    const Vector3 flightVelocity = blade ? blade->velocity() : Vector3::zero();
    if (blade) blade->setIsKinematic(true);

    Rigidbody* hitBody = hit->getComponent<Rigidbody>();
    SceneObject* owner = applyDamage::getCharacterOrVehicle(hit);
    const bool character = applyDamage::isCharacter(hit);
    engine::Transform& self = transform();
    if (hitBody) {
        ragdollActivator* ragdoll = hit->getComponent<ragdollActivator>();
        // The collider may sit on a child object without the ragdoll component, so the owning
        // character or vehicle is searched next.
        if (!ragdoll && owner) ragdoll = owner->getComponent<ragdollActivator>();
        if (ragdoll) {
            // Into the nearest body part (the first of equals).
            engine::Transform* nearest = nullptr;
            // Starting at infinity lets the first usable bone win. With bones at 0.8, 0.3 and 0.3
            // the second is kept, since an equal distance is not smaller.
            float best = std::numeric_limits<float>::infinity();
            for (const ragdollActivator::bodyPart& part : ragdoll->getBodyPartsList()) {
                engine::Transform* bone = part.transform.get();
                if (!bone) continue;
                const float distance = Vector3::distance(bone->position(), self.position());
                if (distance < best) {
                    best = distance;
                    nearest = bone;
                }
            }
            // With an empty list, or one whose transforms are all gone, nearest stays null and the
            // parent is left as it was.
            if (nearest) self.setParent(nearest);
            if (applyDamage::checkIfDead(hit)) {
                // A dead body does not stop the blade: it flies on, unspent.
                if (blade) {
                    blade->setIsKinematic(false);
                    blade->setVelocity(flightVelocity);
                }
                projectileUsed = false;
            }
            if (character) ignoreParentDestroyed = true;
        } else if (owner) {
            self.setParent(&owner->transform());
        } else {
            self.setParent(&hit->transform());
            if (character) ignoreParentDestroyed = true;
        }
    } else if (owner) {
        self.setParent(&owner->transform());
    } else if (character) {
        ignoreParentDestroyed = true;
    }
    checkProjectilesParent();
    if (info.killInOneShot)
        applyDamage::killCharacter(&sceneObject(), hit, -self.forward(), self.position(),
                                   info.owner.get(), false);
    else
        applyDamage::checkHealth(
            &sceneObject(), hit, info.projectileDamage, -self.forward(), self.position(),
            info.owner.get(), false, true, info.ignoreShield, false, info.damageCanBeBlocked,
            info.canActivateReactionSystemTemporally, info.damageReactionID, info.damageTypeID);
    Rigidbody* pushed = nullptr;
    if (info.applyImpactForceToVehicles)
        pushed = applyDamage::applyForce(hit);
    else if (hitBody && applyDamage::canApplyForce(hit))
        pushed = hitBody;
    // The force grows with the mass of the pushed body: an impact force of 10 on a mass of 3 gives
    // 30 along the blade's forward. When neither choice above yields a body, nothing is pushed.
    if (pushed)
        pushed->addForce(self.forward() * info.impactForceApplied * pushed->mass(), info.forceMode);
}

// Where a melee attack's damage triggers sit and how large they are: the weapon's trigger and the
// second blade's moved onto a bone or in front of the attacker and back, their boxes resized and
// restored, and the capsule swept along a blade to hand what it passed to its trigger.
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/physics.h"
#include "engine/render/debugLines.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/hitCombat.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/dualWieldMeleeWeaponObjectSystem.h"

namespace {

void placeAtOrigin(Transform& t, Transform* parent) {
    t.setParent(parent, false);
    t.setLocalPosition(Vector3::zero());
    t.setLocalRotation(engine::Quaternion::identity());
}

}  // namespace

hitCombat* grabbedObjectMeleeAttackSystem::servedTrigger(bool main) const {
    return main ? currentHitCombat.get() : dualWieldHitCombat.get();
}

void grabbedObjectMeleeAttackSystem::restoreServedTriggerBox(bool main) {
    if (main) {
        setOriginalHitCombatScale();
        setOriginalHitCombatOffset();
    } else if (dualWieldMeleeWeaponObjectSystem* second =
                   mainDualWieldMeleeWeaponObjectSystem.get()) {
        second->setOriginalHitCombatScale();
        second->setOriginalHitCombatOffset();
    }
}

void grabbedObjectMeleeAttackSystem::resizeServedTrigger(const damageTriggerActiveInfo& s,
                                                         bool main) {
    if (s.setOriginalScale) {
        restoreServedTriggerBox(main);
        return;
    }
    const bool offset = s.newTriggerOffset.sqrMagnitude() >= 1e-10f;
    if (main) {
        setHitCombatScale(s.newTriggerScale);
        if (offset) setHitCombatOffset(s.newTriggerOffset);
    } else if (dualWieldMeleeWeaponObjectSystem* second =
                   mainDualWieldMeleeWeaponObjectSystem.get()) {
        second->setHitCombatScale(s.newTriggerScale);
        if (offset) second->setHitCombatOffset(s.newTriggerOffset);
    }
}

void grabbedObjectMeleeAttackSystem::moveHitCombatForStep(const damageTriggerActiveInfo& s,
                                                          bool frontOnAll, bool main) {
    hitCombat* trigger = servedTrigger(main);
    if (!trigger) return;
    Transform* parent = nullptr;
    if (frontOnAll || s.placeTriggerInFrontOfCharacter) {
        parent = parentToPlaceTriggerInFrontOfCharacter.get();
        if (!parent && playerControllerGameObject)
            parent = &playerControllerGameObject->transform();
    } else if (playerController* c = playerControllerManager.get()) {
        parent = c->getCharacterHumanBone(s.limbToPlaceTrigger);
    }
    // A bone or parent that cannot be found leaves the trigger where it is.
    if (!parent) return;
    Transform& t = trigger->sceneObject().transform();
    // The second blade keeps no place of its own for its trigger: remember where it sat.
    if (!main && !dualWieldHitCombatMoved) {
        dualWieldHitCombatOriginalParent = t.parent();
        dualWieldHitCombatOriginalPosition = t.localPosition();
        dualWieldHitCombatOriginalRotation = t.localRotation();
        dualWieldHitCombatMoved = true;
    }
    placeAtOrigin(t, parent);
    // The weapon's sweep point follows its own trigger; the second blade sweeps from its own.
    if (main)
        if (grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get())
            if (Transform* check = weapon->raycastCheckTransformParent.get())
                placeAtOrigin(*check, &t);
    hitCombatParentChanged = true;
}

void grabbedObjectMeleeAttackSystem::putHitCombatBack(bool main) {
    if (!main) {
        hitCombat* trigger = dualWieldHitCombat.get();
        if (!trigger || !dualWieldHitCombatMoved) return;
        Transform& t = trigger->sceneObject().transform();
        t.setParent(dualWieldHitCombatOriginalParent.get(), false);
        t.setLocalPosition(dualWieldHitCombatOriginalPosition);
        t.setLocalRotation(dualWieldHitCombatOriginalRotation);
        dualWieldHitCombatMoved = false;
        return;
    }
    hitCombat* trigger = currentHitCombat.get();
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    if (!trigger) return;
    // Back on the weapon's rotation point, or where the trigger sat when the weapon was armed.
    Transform* home = weapon && weapon->objectRotationPoint ? weapon->objectRotationPoint.get()
                                                            : originalHitCombatParent.get();
    if (!home) return;
    Transform& t = trigger->sceneObject().transform();
    t.setParent(home, false);
    t.setLocalPosition(originalHitCombatColliderPosition);
    t.setLocalRotation(engine::Quaternion::identity());
    if (weapon)
        if (Transform* check = weapon->raycastCheckTransformParent.get()) placeAtOrigin(*check, home);
}

void grabbedObjectMeleeAttackSystem::checkSurfacesDetectedRaycast(float capsuleRadius, bool main) {
    hits.clear();
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    hitCombat* trigger = currentHitCombat.get();
    if (!weapon || !trigger) return;
    // The second blade sweeps from its own check point, along its own forward direction.
    const dualWieldMeleeWeaponObjectSystem* second =
        main ? nullptr : mainDualWieldMeleeWeaponObjectSystem.get();
    const Transform* from = second ? second->raycastCheckTransfrom.get()
                                   : weapon->raycastCheckTransfrom.get();
    if (!from) return;
    currentRayOriginPosition = from->position();
    currentRayTargetPosition = currentRayOriginPosition + from->forward() * weapon->capsuleCastDistance;
    distanceToTarget = Vector3::distance(currentRayOriginPosition, currentRayTargetPosition);
    rayDirection = distanceToTarget > 0
                       ? (currentRayOriginPosition - currentRayTargetPosition) / distanceToTarget
                       : Vector3::zero();
    // Both ends are set in towards each other by the weapon's own radius.
    point1 = currentRayOriginPosition - rayDirection * weapon->capsuleCastRadius;
    point2 = currentRayTargetPosition + rayDirection * weapon->capsuleCastRadius;
    if (showDebugDraw)
        engine::DebugLines::drawRay(currentRayTargetPosition, rayDirection * distanceToTarget,
                                    Color::red(), 2);
    hits = engine::Physics::overlapCapsule(point1, point2, capsuleRadius, trigger->layerMask);
}

// Hands each object the sweep finds to the served trigger once until the next step fires; a
// closed trigger ignores them.
void grabbedObjectMeleeAttackSystem::sweepIntoTrigger(float capsuleRadius, bool main) {
    checkSurfacesDetectedRaycast(capsuleRadius, main);
    const std::vector<engine::Collider*> found = hits;
    for (engine::Collider* collider : found) {
        if (!collider) continue;
        SceneObject* object = &collider->sceneObject();
        bool known = false;
        for (const Ref<SceneObject>& seen : detectedObjectsOnReturn)
            if (seen.get() == object) known = true;
        if (known) continue;
        if (hitCombat* trigger = servedTrigger(main)) trigger->checkTriggerInfo(collider, true);
        detectedObjectsOnReturn.emplace_back(object);
    }
}

void grabbedObjectMeleeAttackSystem::setHitCombatScale(Vector3 size) {
    if (engine::BoxCollider* box = currentHitCombatBoxCollider.get()) box->setSize(size);
}

void grabbedObjectMeleeAttackSystem::setHitCombatOffset(Vector3 centre) {
    if (engine::BoxCollider* box = currentHitCombatBoxCollider.get()) box->setCenter(centre);
}

void grabbedObjectMeleeAttackSystem::enableOrDisableDualWieldMeleeWeaponObject(bool state) {
    if (!isDualWieldWeapon) return;
    if (dualWieldMeleeWeaponObjectSystem* second = mainDualWieldMeleeWeaponObjectSystem.get())
        second->enableOrDisableDualWieldMeleeWeaponObject(state);
}

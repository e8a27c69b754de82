/*
 * Moves the second blade between its resting parent and the left hand, and switches its hit
 * trigger to match. Enabling stores the attack system, the trigger's box and the box's original
 * size and centre; the scale and offset setters work on that stored box, so they need an earlier
 * enable to have any effect.
 */
#include "src/combat/melee/weapons/dualWieldMeleeWeaponObjectSystem.h"

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "src/combat/damage/hitCombat.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"

namespace {

// Puts `object` under `parent` at the local pose of `reference` (its own pose without one).
void placeUnder(Transform& object, Transform* parent, const Transform* reference) {
    object.setParent(parent, false);
    if (reference) {
        // The local values are copied as numbers: a reference at local (0, 0.1, 0) puts the object
        // at (0, 0.1, 0) under its new parent, wherever the reference itself hangs.
        object.setLocalPosition(reference->localPosition());
        object.setLocalRotation(reference->localRotation());
    }
}

}  // namespace

void dualWieldMeleeWeaponObjectSystem::enableDualWieldMeleeweapobObject(
    grabbedObjectMeleeAttackSystem* system, bool useEvents) {
    currentGrabbedObjectMeleeAttackSystem = system;
    hitCombat* trigger = mainHitCombat.get();
    if (system && trigger) {
        system->applyTriggerFilter(*trigger);
        currentHitCombatBoxCollider = trigger->sceneObject().getComponent<engine::BoxCollider>();
        if (engine::BoxCollider* box = currentHitCombatBoxCollider.get()) {
            originalHitCombatColliderCenter = box->center();
            originalHitCombatColliderSize = box->size();
        }
        // The owner is the player controller's object when one is set, otherwise the object
        // carrying the attack system.
        SceneObject* owner = system->playerControllerGameObject
                                 ? system->playerControllerGameObject.get()
                                 : &system->sceneObject();
        trigger->getOwner(owner);
        trigger->setMainColliderEnabledState(true);
        trigger->setSendMessageOnDamageDetectedState(useEvents);
        if (useEvents) trigger->customObjectToSendMessage = &system->sceneObject();
    }
    // Outside the trigger check, so a blade without a trigger still goes to the hand. With no
    // mount point it stays where it is and is only shown.
    leftHandMountPoint = system ? system->getLeftHandMountPoint() : nullptr;
    if (Transform* blade = meleeWeaponObject.get()) {
        if (leftHandMountPoint)
            placeUnder(*blade, leftHandMountPoint.get(), meleeWeaponHandTransformReference.get());
        enableOrDisableDualWieldMeleeWeaponObject(true);
    }
}

void dualWieldMeleeWeaponObjectSystem::disableDualWieldMeleeweapobObject() {
    if (hitCombat* trigger = mainHitCombat.get()) trigger->setMainColliderEnabledState(false);
    if (Transform* blade = meleeWeaponObject.get()) {
        // Shown again first, so a blade hidden while wielded does not go back to its parent
        // invisible.
        enableOrDisableDualWieldMeleeWeaponObject(true);
        placeUnder(*blade, meleeWeaponParent.get(), meleeWeaponTransformReference.get());
    }
}

void dualWieldMeleeWeaponObjectSystem::enableOrDisableDualWieldMeleeWeaponObject(bool state) {
    // Compares the blade's own active flag, so a call that changes nothing skips setActive.
    if (Transform* blade = meleeWeaponObject.get())
        if (blade->sceneObject().activeSelf() != state) blade->sceneObject().setActive(state);
}

void dualWieldMeleeWeaponObjectSystem::setHitCombatScale(Vector3 size) {
    if (engine::BoxCollider* box = currentHitCombatBoxCollider.get()) box->setSize(size);
}

void dualWieldMeleeWeaponObjectSystem::setHitCombatOffset(Vector3 centre) {
    if (engine::BoxCollider* box = currentHitCombatBoxCollider.get()) box->setCenter(centre);
}

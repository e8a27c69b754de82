/*
 * Deals an area's damage to one object at a time and can leave a damage-over-time state on an
 * object that exits, both through applyDamage. applyEffect settles the amount, then who is
 * credited, then deals the hit and removes the object if it has died. The exit step works from its
 * own settings and shares only the damage type with the hit.
 */
#include "src/combat/damage/applyDamageOnArea.h"

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/damage/applyDamage.h"

void applyDamageOnArea::applyEffect(SceneObject* objectToAffect) {
    // The target's current health overwrites valueToAdd itself, so a target with 80 health is
    // dealt 80. At 0 health the next line returns before any hit.
    if (applyValueAtOnce) valueToAdd = applyDamage::getCurrentHealthAmount(objectToAffect);
    if (valueToAdd <= 0) return;
    // The attacker is settled on the first effective hit only; the flag keeps later hits from
    // choosing again.
    if (!attackerAssigned) {
        if (!attacker) attacker = &sceneObject();
        attackerAssigned = true;
    }
    // The hit position is one unit from the object's origin along its own up direction, so it
    // follows a tilted object.
    const Transform& t = objectToAffect->transform();
    // Damage constant: the area's repeated hits are not filtered as one projectile's.
    applyDamage::checkHealth(&sceneObject(), objectToAffect, valueToAdd, Vector3::zero(),
                             t.position() + t.up(), attacker.get(), true, true, ignoreShield, false,
                             damageCanBeBlocked, canActivateReactionSystemTemporally,
                             damageReactionID, damageTypeID);
    if (applyDamage::checkIfDead(objectToAffect)) removeDetectedObject(objectToAffect);
}

void applyDamageOnArea::checkApplyEffectOnExit(SceneObject* objectToAffect) {
    // Both switches must be on: the general one for exit effects and the one for damage over time.
    if (!applyEffectOnExit || !damageObjectOverTimeOnExit) return;
    applyDamage::setDamageTargetOverTimeState(objectToAffect, 0, damageOverTimeOnExitDuration,
                                              damageOverTimeOnExitAmount, damageOverTimeOnExitRate,
                                              damageOverTimeOnExitUntilDeath, damageTypeID);
}

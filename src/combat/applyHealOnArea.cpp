/*
 * Heals an object by valueToAdd, or by its maximum health when applyValueAtOnce is set, and drops
 * objects already at full health from the detected ones.
 */
#include "src/combat/applyHealOnArea.h"

#include "src/combat/applyDamage.h"

void applyHealOnArea::applyEffect(SceneObject* objectToAffect) {
    if (applyValueAtOnce) valueToAdd = applyDamage::getMaxHealthAmount(objectToAffect);
    if (applyDamage::checkIfMaxHealth(objectToAffect)) {
        removeDetectedObject(objectToAffect);
        return;
    }
    applyDamage::setHeal(valueToAdd, objectToAffect);
}

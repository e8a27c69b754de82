/*
 * Heals each object by the prepared amount, or by its maximum health with applyValueAtOnce, until
 * the area forgets it.
 */
#include "src/combat/damage/applyHealOnArea.h"

#include "src/combat/damage/applyDamage.h"

void applyHealOnArea::applyEffect(SceneObject* objectToAffect) {
    if (applyValueAtOnce) valueToAdd = applyDamage::getMaxHealthAmount(objectToAffect);
    if (applyDamage::checkIfMaxHealth(objectToAffect)) {
        removeDetectedObject(objectToAffect);
        return;
    }
    applyDamage::setHeal(valueToAdd, objectToAffect);
}

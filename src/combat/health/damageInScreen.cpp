/*
 * Links one damageable object to the scene's damage-number manager. In start it looks up the
 * manager, registers the followed point and keeps the id it gets back; showScreenInfo then sends
 * hits and heals under that id. Calls made before start are dropped, because the manager does not
 * yet count as located.
 */
#include "src/combat/health/damageInScreen.h"

#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "src/combat/health/damageOnScreenInfoSystem.h"
#include "src/core/managers/mainManagerLookup.h"
#include "src/core/utils/QRN_Utils.h"

damageOnScreenInfoSystem* damageInScreen::findManager(Ref<damageOnScreenInfoSystem>& reference) {
    // The lookup runs only while the reference is empty, and its result is stored in the caller's
    // reference for later calls.
    if (!reference)
        reference = findOrCreateMainManager<damageOnScreenInfoSystem>(
            damageOnScreenInfoSystem::getMainManagerName());
    return reference.get();
}

void damageInScreen::start() {
    if (!targetTransform) targetTransform = &transform();
    damageOnScreenInfoSystem* manager = findManager(damageOnScreenInfoManager);
    damageOnScreenInfoManagerLocated = manager != nullptr;
    if (!manager) {
        // Without a manager the component turns itself off, whatever scene data had set.
        showScreenInfoEnabled = false;
        return;
    }
    // The id is -1 when the manager is switched off; it matches no target there, so later numbers
    // for this object are ignored.
    damageOnScreenId =
        manager->addNewTarget(targetTransform.get(), removeDamageInScreenOnDeath, iconOffset);
}

void damageInScreen::showScreenInfo(float amount, bool damage, Vector3 direction,
                                    float healthAmount, float criticalDamageProbability) {
    if (!showScreenInfoEnabled || pauseDamageInScreen || !damageOnScreenInfoManagerLocated) return;
    if (damageOnScreenInfoSystem* manager = damageOnScreenInfoManager.get())
        manager->setDamageInfo(damageOnScreenId, amount, damage, direction, healthAmount,
                               criticalDamageProbability);
}

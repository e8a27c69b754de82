// The shot record of a power: built from the power's settings on its first shot and reused by
// later ones, so each shot hands the projectile the same record with only the aim renewed.
#include <memory>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/projectiles/copyShotSettings.h"
#include "src/powers/energyPowers/otherPowers.h"

namespace {

projectileInfo::StringList shared(const std::vector<std::string>& list) {
    return std::make_shared<std::vector<std::string>>(list);
}

}  // namespace

void otherPowers::setProjectileInfo() {
    Powers* power = getCurrentPower();
    if (!power) return;
    projectileInfo& p = power->newProjectileInfo;
    if (!power->newProjectileInfoCreated) {
        const Powers& w = *power;
        p = projectileInfo{};
        copyShotSettings(w, p);
        p.impactDecalIndex = w.impactDecalIndex;
        // The multiplier in force when the record is built.
        p.projectileDamage = w.projectileDamage * generalAttackDamageMultiplier;
        p.owner = &sceneObject();
        p.targetToDamageLayer = shootsettings.targetToDamageLayer;
        p.useCustomIgnoreTags = shootsettings.useCustomIgnoreTags;
        p.customTagsToIgnoreList = shared(shootsettings.customTagsToIgnoreList);
        p.targetForScorchLayer = targetForScorchLayer;
        p.projectilesPoolEnabled = projectilesPoolEnabled;
        p.maxAmountOfPoolElementsOnWeapon = maxAmountOfPoolElementsOnWeapon;
        if (w.useRemoteEventOnObjectsFound) {
            p.useRemoteEventOnObjectsFound = true;
            p.remoteEventNameList = shared(w.remoteEventNameList);
        }
        if (w.useRemoteEventOnObjectsFoundOnExplosion) {
            p.useRemoteEventOnObjectsFoundOnExplosion = true;
            p.remoteEventNameOnExplosion = w.remoteEventNameOnExplosion;
        }
        power->newProjectileInfoCreated = true;
    }
    if (engine::Transform* camera = mainCameraTransform.get())
        p.forwardDirection = camera->forward();
}

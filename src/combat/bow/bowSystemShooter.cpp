// The bow's link to its arrow types' standalone shooters, which fire the arrows.
#include "src/combat/bow/bowSystem.h"
#include "src/combat/firearm/simpleWeaponSystem.h"

#include "engine/core/sceneObject.h"
#include "src/combat/projectiles/projectileSystem.h"

bool bowSystem::shooterAvailable() {
    return true;
}

void bowSystem::setShooterEnabled(::simpleWeaponSystem* shooter, bool state) {
    if (shooter) shooter->setEnabled(state);
}

void bowSystem::setShooterIgnoreTags(::simpleWeaponSystem* shooter,
                                     const std::vector<std::string>& tags) {
    if (shooter) shooter->setCustomTagsToIgnore(&tags);
}

// Press and release go out in one call, so each call is a full trigger pull and the trigger isn't
// left held.
void bowSystem::pressShooter(::simpleWeaponSystem* shooter) {
    if (!shooter) return;
    shooter->inputShootWeaponOnPressDown();
    shooter->inputShootWeaponOnPressUp();
}

// Fired projectiles that no longer exist are left out, so the result can be shorter than the
// shooter's own list. A null shooter gives an empty list, and the objects still belong to the
// scene.
std::vector<SceneObject*> bowSystem::shooterLastShot(::simpleWeaponSystem* shooter) {
    std::vector<SceneObject*> result;
    if (!shooter) return result;
    for (const auto& fired : shooter->lastProjectilesSystemListFired)
        if (auto* p = fired.get()) result.push_back(&p->sceneObject());
    return result;
}

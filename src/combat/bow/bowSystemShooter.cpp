// The bow's link to its arrow types' standalone shooters. The shooter belongs to the fire-weapon
// code; when that class is not part of the build the bow still aims and loads, and fires nothing.
#include "src/combat/bow/bowSystem.h"

#if __has_include("src/combat/simpleWeaponSystem.h")
#include "src/combat/simpleWeaponSystem.h"
#define BOW_HAS_SHOOTER 1
#else
#define BOW_HAS_SHOOTER 0
#endif

#include "engine/core/sceneObject.h"
#include "src/combat/projectiles/projectileSystem.h"

bool bowSystem::shooterAvailable() {
    return BOW_HAS_SHOOTER != 0;
}

#if BOW_HAS_SHOOTER

void bowSystem::setShooterEnabled(::simpleWeaponSystem* shooter, bool state) {
    if (shooter) shooter->setEnabled(state);
}

void bowSystem::setShooterIgnoreTags(::simpleWeaponSystem* shooter,
                                     const std::vector<std::string>& tags) {
    if (shooter) shooter->setCustomTagsToIgnore(tags);
}

void bowSystem::pressShooter(::simpleWeaponSystem* shooter) {
    if (!shooter) return;
    shooter->inputShootWeaponOnPressDown();
    shooter->inputShootWeaponOnPressUp();
}

std::vector<SceneObject*> bowSystem::shooterLastShot(::simpleWeaponSystem* shooter) {
    std::vector<SceneObject*> result;
    if (!shooter) return result;
    for (const auto& fired : shooter->lastProjectilesSystemListFired)
        if (auto* p = fired.get()) result.push_back(&p->sceneObject());
    return result;
}

#else

void bowSystem::setShooterEnabled(::simpleWeaponSystem*, bool) {}
void bowSystem::setShooterIgnoreTags(::simpleWeaponSystem*, const std::vector<std::string>&) {}
void bowSystem::pressShooter(::simpleWeaponSystem*) {}
std::vector<SceneObject*> bowSystem::shooterLastShot(::simpleWeaponSystem*) {
    return {};
}

#endif

// The laser device's calls into the player's shield ability. The shield belongs to the powers
// code; when that class is not part of the build the device still detects and damages the
// player, and no force field is driven.
#include "src/devices/props/laserDevice.h"

#if __has_include("src/powers/abilities/playerShieldSystem.h")
#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "src/powers/abilities/playerShieldSystem.h"

void laserDevice::findShield(SceneObject& player) {
    auto* registry = player.getComponent<playerComponentsManager>();
    if (!registry) return;
    currentPlayerAbilitiesSystem = registry->getPlayerAbilitiesSystem();
    if (playerAbilitiesSystem* abilities = currentPlayerAbilitiesSystem.get())
        currentPlayerShieldSystem =
            dynamic_cast<::playerShieldSystem*>(abilities->getAbilityByName(shieldAbilityName));
}
void laserDevice::shieldSetLaser() {
    if (auto* shield = currentPlayerShieldSystem.get())
        shield->setLaser(&sceneObject(), static_cast<int>(lasertype));
}
void laserDevice::shieldActivate(Vector3 point) {
    if (auto* shield = currentPlayerShieldSystem.get()) shield->activateLaserForceField(point);
}
void laserDevice::shieldDeactivate() {
    if (auto* shield = currentPlayerShieldSystem.get()) shield->deactivateLaserForceField();
}

#else

void laserDevice::findShield(SceneObject&) {}
void laserDevice::shieldSetLaser() {}
void laserDevice::shieldActivate(Vector3) {}
void laserDevice::shieldDeactivate() {}

#endif

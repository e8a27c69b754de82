#include "src/combat/meleeWeaponsGrabbedManager.h"

#include "src/combat/weaponObjectInfo.h"

void meleeWeaponsGrabbedManager::checkToKeepWeapon() {}

weaponObjectInfo* meleeWeaponsGrabbedManager::getWeaponGrabbedByName(
    const std::string& weaponName) {
    for (const Ref<weaponObjectInfo>& weapon : storedWeaponList)
        if (weapon && weapon->getWeaponName() == weaponName) return weapon.get();
    return nullptr;
}

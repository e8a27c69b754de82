// The hub's side of the vehicle weapons: switching them with the driver, and the weapon name and
// ammunition texts the driver reads.
#include <string>

#include "engine/core/sceneObject.h"
#include "engine/ui/text.h"
#include "src/vehicles/vehicleHUDManager.h"
#include "src/vehicles/vehicleWeaponSystem.h"

void vehicleHUDManager::setWeaponState(bool state) {
    vehicleWeaponSystem* weapons = weaponsManager.get();
    if (!weapons || !weapons->weaponsEnabled) return;
    if (!destroyed) weapons->changeWeaponState(state);
}

void vehicleHUDManager::setWeaponName(const std::string& name, int ammoPerClip, int clipSize) {
    (void)ammoPerClip;
    (void)clipSize;
    if (engine::Text* text = weaponNameText.get()) text->text = name;
}

void vehicleHUDManager::useAmmo(int clipSize, int remainAmmo) {
    engine::Text* text = ammoAmountText.get();
    if (!text) return;
    // An endless reserve reads "/Inf".
    text->text = std::to_string(clipSize) +
                 (remainAmmo == -1 ? std::string("/Inf") : "/" + std::to_string(remainAmmo));
}

void vehicleHUDManager::getAmmo(const std::string& ammoName, int amount) {
    vehicleWeaponSystem* weapons = weaponsManager.get();
    if (weapons && weapons->weaponsEnabled) weapons->getAmmo(ammoName, amount);
}

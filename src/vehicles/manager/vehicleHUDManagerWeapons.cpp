// The hub's side of the vehicle weapons: switching them with the driver, and the weapon name and
// ammunition texts the driver reads.
#include <string>

#include "engine/core/sceneObject.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/weapons/vehicleWeaponSystem.h"

namespace {
void showPanel(SceneObject* panel, bool state) {
    if (panel && panel->activeSelf() != state) panel->setActive(state);
}
}  // namespace

void vehicleHUDManager::setWeaponState(bool state) {
    vehicleWeaponSystem* weapons = weaponsManager.get();
    if (!weapons || !weapons->weaponsEnabled) return;
    if (!destroyed) weapons->changeWeaponState(state);
    // The bound HUD's ammunition panel and cursor follow the weapons.
    if (currentVehicleHUDInfo) {
        showPanel(currentHUDElements.ammoContent.get(), state);
        showPanel(currentHUDElements.vehicleCursor.get(), state);
    }
}

void vehicleHUDManager::setWeaponName(const std::string& name, int ammoPerClip, int clipSize) {
    engine::Text* text = weaponNameText.get();
    if (!text) return;
    text->text = name;
    if (engine::Slider* bar = vehicleAmmo.get()) {
        bar->setMaxValue(static_cast<float>(ammoPerClip));
        bar->setValue(static_cast<float>(clipSize));
    }
}

void vehicleHUDManager::useAmmo(int clipSize, int remainAmmo) {
    engine::Text* text = ammoAmountText.get();
    if (!text) return;
    // An endless reserve reads "/Inf".
    // Appended, not "text" + string: GCC 12 falsely warns of overlap (-Wrestrict) there.
    text->text = std::to_string(clipSize) +
                 (remainAmmo == -1 ? std::string("/Inf")
                                   : std::string("/").append(std::to_string(remainAmmo)));
    if (engine::Slider* bar = vehicleAmmo.get()) bar->setValue(static_cast<float>(clipSize));
}

void vehicleHUDManager::setFuelInfo() {
    if (engine::Slider* bar = vehicleFuel.get()) {
        bar->setMaxValue(maxFuelAmount);
        bar->setValue(fuelAmount);
    }
}

void vehicleHUDManager::getHUDBars(playerHUDManager* newVehicleHUDInfo,
                                   const playerHUDManager::vehicleHUDElements& hudElements,
                                   bool drivingState) {
    currentVehicleHUDInfo = newVehicleHUDInfo;
    currentHUDElements = hudElements;
    vehicleHealth = hudElements.vehicleHealth;
    vehicleBoost = hudElements.vehicleBoost;
    vehicleFuel = hudElements.vehicleFuel;
    vehicleAmmo = hudElements.vehicleAmmo;
    ammoAmountText = hudElements.ammoInfo;
    weaponNameText = hudElements.weaponName;
    currentSpeed = hudElements.currentSpeed;
    // One HUD serves every vehicle the player gets in: its health and boost bars read full at
    // this vehicle's own maxima (set before the values, which a bar clamps to its maximum).
    if (engine::Slider* bar = vehicleHealth.get()) bar->setMaxValue(maxHealthAmount);
    if (engine::Slider* bar = vehicleBoost.get()) bar->setMaxValue(maxBoostAmount);
    updateHealthSlider(healthAmount);
    updateEnergySlider(boostAmount);
    if (hudElements.ammoContent && hudElements.vehicleCursor) {
        vehicleWeaponSystem* weapons = weaponsManager.get();
        const bool weaponsOn = weapons && weapons->weaponsEnabled;
        if (weaponsOn && !destroyed) weapons->changeWeaponState(drivingState);
        showPanel(hudElements.ammoContent.get(), weaponsOn);
        showPanel(hudElements.vehicleCursor.get(), weaponsOn);
    }
    showPanel(hudElements.healthContent.get(), !invincible);
    const bool fuelShown = vehicleUseFuel && !infiniteFuel;
    showPanel(hudElements.fuelContent.get(), fuelShown);
    if (fuelShown) setFuelInfo();
    showPanel(hudElements.energyContent.get(), vehicleUseBoost && !infiniteBoost);
    showPanel(hudElements.speedContent.get(), showVehicleSpeed);
}

void vehicleHUDManager::getAmmo(const std::string& ammoName, int amount) {
    vehicleWeaponSystem* weapons = weaponsManager.get();
    if (weapons && weapons->weaponsEnabled) weapons->getAmmo(ammoName, amount);
}

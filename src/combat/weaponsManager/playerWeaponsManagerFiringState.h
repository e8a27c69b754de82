// The fire-weapon manager's firing settings and the stat values every firearm reads, with the
// stat modifiers that progression and attachments apply to them.
#pragma once

#include <string>
#include <vector>

#include "src/prelude.h"

struct playerWeaponsManagerFiringState {
    // ---- firing ----
    bool canFireWeaponsWithoutAiming = false;
    bool drawWeaponIfFireButtonPressed = false;
    float timeToStopAimAfterStopFiring = 0.85f;
    bool useQuickDrawWeapon = false;
    bool usingFreeFireMode = false;
    // Firing without aiming also moves the camera to its aim view.
    bool useAimCameraOnFreeFireMode = false;
    bool aimingWeaponFromShooting = false;
    // Aim assist keeps the lock on its target while the weapon is aimed only by firing.
    bool keepLookAtTargetActiveWhenFiringWithoutAiming = true;
    bool checkToKeepWeaponAfterAimingWeaponFromShooting = false;
    bool holdShootActive = false;
    // Raised around one number-key decision by a quick-access slot: a single press draws.
    bool changeToWeaponWithoutDoubleSelectionActive = false;

    // ---- values the firearms read ----
    float fireRateMultiplierStat = 1;
    float extraDamageStat = 0;
    float damageMultiplierStat = 1;
    float spreadMultiplierStat = 1;
    // Set by a dynamic reticle that feeds its size into the spread; 0 counts as 1.
    float externalSpreadMultiplier = 0;
    int magazineExtraSizeStat = 0;
    LayerMask targetToDamageLayer = ~(1 << 2);
    bool useCustomLayerToCheck = false;
    LayerMask customLayerToCheck = ~(1 << 2);
    // Surfaces the shots leave scorch marks on.
    LayerMask targetForScorchLayer = ~(1 << 2);
    // Tags the shots of every weapon pass through.
    bool useCustomIgnoreTags = false;
    std::vector<std::string> customTagsToIgnoreList;
    bool useCameraShakeOnShootEnabled = true;
    bool pauseWeaponReloadActive = false;
    bool pauseRecoilOnWeaponActive = false;
    bool changeToNextWeaponIfAmmoEmpty = false;
    bool useAmmoFromInventoryInAllWeapons = false;

    // ---- empty magazines ----
    bool removeCurrentWeaponAsNotUsableIfAmmoEmptyEnabled = false;
    bool useEventOnEmptyAmmoOnCurrentWeapon = false;
    Event<> eventOnEmptyAmmoOnCurrentWeapon;

    bool canAimOnAirThirdPerson = true;
    // With aiming in the air not allowed, the aim stops once the character leaves the ground.
    bool stopAimingOnAirThirdPerson = false;
    bool ignoreShakeUpperBodyEnabled = false;
    // Kept while firing is stopped from outside: the free-fire state stays.
    bool ignoreDisableAimModeIfActive = false;
    void weaponStatIncreaseDamageMultiplierStat(float extraValue) {
        damageMultiplierStat += extraValue;
    }
    void weaponStatIncreaseExtraDamageStat(float extraValue) { extraDamageStat += extraValue; }
    void weaponStatIncreaseFireRateMultiplierStat(float extraValue) {
        fireRateMultiplierStat += extraValue;
    }
    void weaponStatIncreaseExtraReloadSpeedStat(float extraValue) {
        extraReloadSpeedStat += extraValue;
    }
    void weaponStatDecreaseSpreadMultiplierStat(float extraValue) {
        spreadMultiplierStat -= extraValue;
    }
    void weaponStatIncreaseMagazineExtraSizeStat(float extraValue) {
        magazineExtraSizeStat += static_cast<int>(extraValue);
    }
    void initializeDamageMultiplierStatAmount(float newValue) { damageMultiplierStat = newValue; }
    void initializeExtraDamageStatAmount(float newValue) { extraDamageStat = newValue; }
    void initializeSpreadMultiplierStatAmount(float newValue) { spreadMultiplierStat = newValue; }
    void initializeFireRateMultiplierStatAmount(float newValue) {
        fireRateMultiplierStat = newValue;
    }
    void initializeExtraReloadSpeedStatAmount(float newValue) { extraReloadSpeedStat = newValue; }
    void initializeMagazineExtraSizeStatAmount(float newValue) {
        magazineExtraSizeStat = static_cast<int>(newValue);
    }
    float getDamageMultiplierStat() const { return damageMultiplierStat; }
    float getExtraDamageStat() const { return extraDamageStat; }
    float getSpreadMultiplierStat() const { return spreadMultiplierStat; }
    float getFireRateMultiplierStat() const { return fireRateMultiplierStat; }
    float getExtraReloadSpeedStat() const { return extraReloadSpeedStat; }
    int getMagazineExtraSizeStat() const { return magazineExtraSizeStat; }
    void setExternalSpreadMultiplier(float newValue) { externalSpreadMultiplier = newValue; }
    float getExternalSpreadMultiplierValue() const { return externalSpreadMultiplier; }
    float extraReloadSpeedStat = 1;

    // Free fire lasts past the release while the keep-after-shooting timeout runs.
    bool isUsingFreeFireMode() const {
        return usingFreeFireMode || checkToKeepWeaponAfterAimingWeaponFromShooting;
    }
    bool isAimingWeaponFromShootingActive() const { return aimingWeaponFromShooting; }
    void setAimingWeaponFromShootingState(bool state) { aimingWeaponFromShooting = state; }
    bool isCheckToKeepWeaponAfterAimingWeaponFromShooting() const {
        return checkToKeepWeaponAfterAimingWeaponFromShooting;
    }
    void setPauseRecoilOnWeaponActiveState(bool state) { pauseRecoilOnWeaponActive = state; }
    bool isPauseRecoilOnWeaponActive() const { return pauseRecoilOnWeaponActive; }
    void setPauseWeaponReloadActiveState(bool state) { pauseWeaponReloadActive = state; }
    bool isPauseWeaponReloadActive() const { return pauseWeaponReloadActive; }
    bool isUseAmmoFromInventoryInAllWeaponsActive() const {
        return useAmmoFromInventoryInAllWeapons;
    }
    void setUseQuickDrawWeaponState(bool state) { useQuickDrawWeapon = state; }
};

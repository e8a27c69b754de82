// The fire-weapon manager's dual pair: one weapon in each hand, and how the two fire inputs use it.
#pragma once

#include <string>
#include <vector>

#include "src/prelude.h"

class playerWeaponSystem;
class IKWeaponSystem;

struct playerWeaponsManagerDualState {
    // ---- dual pair, one weapon in each hand ----
    Ref<IKWeaponSystem> currentRightIKWeapon;
    Ref<IKWeaponSystem> currentLeftIkWeapon;
    Ref<playerWeaponSystem> currentRightWeaponSystem;
    Ref<playerWeaponSystem> currentLeftWeaponSystem;
    std::string currentRighWeaponName;
    std::string currentLeftWeaponName;
    // Pairs may be formed from the current weapon.
    bool activateDualWeaponsEnabled = true;
    // A pair was put away around an outside action; it is drawn again on return.
    bool usingDualWeaponsPreviously = false;
    // After a pair is put away, this single weapon is selected.
    bool settingSingleWeaponFromNumberKeys = false;
    std::string singleWeaponNameToChangeFromNumberkeys;
    // After a pair is dissolved the right weapon (else the left) becomes the single weapon.
    bool setRightWeaponAsCurrentSingleWeapon = true;
    // The inventory equips a pair: it is drawn without the usual gates.
    bool equippingDualWeaponsFromInventoryMenu = false;
    // The left fire input fires both weapons of a pair; the right one does nothing.
    bool shootDualWeaponsWithSingleInputEnabled = false;
    // The right fire input aims the pair (hold to aim) instead of firing.
    bool aimDualWeaponsWithRightShootInputEnabled = false;
    bool shootingRightWeapon = false;
    bool shootingLeftWeapon = false;
    bool holdRightShootActive = false;
    bool holdLeftShootActive = false;

    bool isActivateDualWeaponsEnabled() const { return activateDualWeaponsEnabled; }
    bool isUsingDualWeaponsPreviously() const { return usingDualWeaponsPreviously; }
};

// The common interface of fire weapons and melee weapons that the inventory uses without
// knowing the weapon kind. The answers here are those of a weapon that overrides nothing.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class weaponObjectInfo : public engine::Behaviour {
  public:
    virtual std::string getWeaponName() { return ""; }
    virtual bool isMeleeWeapon() { return false; }
    virtual bool isFireWeapon() { return false; }
    virtual std::string getAmmoText() { return ""; }
    // -1: the weapon has no magazine.
    virtual int getProjectilesInWeaponMagazine() { return -1; }
    virtual std::string getWeaponAmmoName() { return ""; }
    virtual void setWeaponRemainAmmoAmount(int newRemainAmmoAmount) { (void)newRemainAmmoAmount; }
    virtual bool isWeaponUseRemainAmmoFromInventoryActive() { return false; }
};

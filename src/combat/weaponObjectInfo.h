// The common interface of fire weapons and melee weapons that the inventory uses.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class weaponObjectInfo : public engine::Behaviour {
  public:
    virtual std::string getWeaponName() { return ""; }
    virtual bool isMeleeWeapon() { return false; }
    virtual bool isFireWeapon() { return false; }
};

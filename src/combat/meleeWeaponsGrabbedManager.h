// The character's stored melee weapons. This declaration holds what the framework core calls.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class weaponObjectInfo;

class meleeWeaponsGrabbedManager : public engine::Behaviour {
  public:
    // Puts the current melee weapon away.
    virtual void checkToKeepWeapon();
    // The melee weapon component of the stored weapon with that exact name, none otherwise.
    virtual weaponObjectInfo* getWeaponGrabbedByName(const std::string& weaponName);

    // Run-time state: the stored weapons.
    std::vector<Ref<weaponObjectInfo>> storedWeaponList;
};

// On a melee weapon: the range attacks it offers, each with an ID, the muzzles on the weapon its
// projectiles leave from, and an optional callback fired with each shot.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class meleeWeaponRangeAttacksSystem : public engine::Behaviour {
  public:
    struct rangeWeaponInfo {
        std::string Name;
        int rangeWeaponID = 0;
        std::vector<Ref<Transform>> projectilePosition;
        bool useEventOnRangeWeapon = false;
        Event<> eventOnRangeWeapon;
    };

    std::vector<rangeWeaponInfo> rangeWeaponInfoList;

    // The first entry with this ID, or none.
    rangeWeaponInfo* findByID(int id) {
        for (rangeWeaponInfo& entry : rangeWeaponInfoList)
            if (entry.rangeWeaponID == id) return &entry;
        return nullptr;
    }
};

// A shared attack set: weapons take their attack list from it, and the attack runner switches a
// held weapon between the sets of its profile.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "src/combat/melee/weapons/meleeWeaponInfo.h"

class meleeWeaponAttackInfo : public engine::Object {
  public:
    std::string Name;
    int ID = 0;
    meleeWeaponInfo mainMeleeWeaponInfo;
};

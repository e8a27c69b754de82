// A stored placement of a melee weapon type: in the hand or as the sheathed copy on the body.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "src/combat/heldWeapon/objectTransformInfo.h"

class meleeWeaponTransformData : public engine::Object {
  public:
    std::string meleeWeaponName;
    objectTransformInfo mainObjectTransformInfo;
};

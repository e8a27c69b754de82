// A shared store of a weapon's named pose lists, kept so that positions set up for one weapon
// survive rebuilding its object. It belongs to one weapon at a time (`weaponID`).
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "src/combat/heldWeapon/objectsTransformInfo.h"

class weaponTransformData : public engine::Object {
  public:
    // -1: holds no weapon's poses.
    int weaponID = -1;
    std::vector<objectsTransformInfo> objectsTransformInfoList;
};

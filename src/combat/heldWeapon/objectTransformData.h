// A shared store of one copied pose: the held weapon's copy and paste buttons go through it.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "src/combat/heldWeapon/objectTransformInfo.h"

class objectTransformData : public engine::Object {
  public:
    std::vector<objectTransformInfo> objectTransformInfoList;
};

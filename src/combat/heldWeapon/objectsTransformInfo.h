// A named list of stored poses: one per transform of the list of that name, in its order.
#pragma once

#include <string>
#include <vector>

#include "src/combat/heldWeapon/objectTransformInfo.h"

struct objectsTransformInfo {
    std::string Name;
    std::vector<objectTransformInfo> objectTransformInfoList;
};

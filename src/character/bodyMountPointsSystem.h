// Named mount points on a character's body. This declaration holds what the framework core
// calls.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class bodyMountPointsSystem : public engine::Behaviour {
  public:
    // The transform of the first object point of the first mount point with that exact name.
    virtual Transform* getMountPointTransformByName(const std::string& mountPointName);
    // The bone (or custom bone) of the first mount point with that exact name.
    virtual Transform* getHumanBoneMountPointTransformByName(const std::string& mountPointName);
};

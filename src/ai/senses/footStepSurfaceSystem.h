// Marks a ground object with the name of its footstep surface ("Grass", "Metal", ...).
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class footStepSurfaceSystem : public engine::Behaviour {
  public:
    std::string surfaceName;
    const std::string& getSurfaceName() const { return surfaceName; }
};
